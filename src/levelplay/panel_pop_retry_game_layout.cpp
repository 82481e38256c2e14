/*
 * Lays out the retry dialog from top to bottom: a goals inset, a row of three booster buttons and
 * the play button. It creates the nodes and keeps references to them in the panel's fields, which
 * are therefore usable only after Build has run.
 */
#include "framework/ui/kit/kit.h"
#include "levelplay/btn_mahjong_prop.h"
#include "levelplay/panel_pop_retry_game.h"

namespace {
constexpr float kBoosterGap = 262.f;
constexpr float kBoostersY = -110.f;
constexpr float kHeadingSize = 56.f;
constexpr glm::vec2 kPlaySize{500.f, 190.f};
}  // namespace

void PanelPopRetryGame::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Level Failed", .height = 1120});
  m_Content = frame.content;
  TextTitle = Ref<Text>(*frame.title);
  BtnClose = frame.close;
  Node& body = *frame.body;
  kit::Label(body, "Goals", {.size = kHeadingSize, .y = 440});
  Node& goals = kit::Inset(body, "Targets", {.y = 250, .size = {780, 290}});
  TargetLayout = Ref<Node>(kit::Row(goals, "TargetLayout", {.spacing = 30}));
  TextChooseProps = Ref<Text>(kit::Label(body, "Boosters", {.size = kHeadingSize, .y = 70}));
  // Left to right in the order they unlock.
  BtnPropBomb =
      Ref<BtnMahjongProp>(BtnMahjongProp::Build(body, PropType::BombCard, -kBoosterGap, kBoostersY));
  BtnPropLightning =
      Ref<BtnMahjongProp>(BtnMahjongProp::Build(body, PropType::LightningCard, kBoosterGap, kBoostersY));
  // Created last but placed at x 0, between the bomb at -262 and the lightning at 262, so creation
  // order is not the order on screen.
  BtnPropAddTime = Ref<BtnMahjongProp>(BtnMahjongProp::Build(body, PropType::AddTime, 0, kBoostersY));
  BtnPlay = kit::Button(body, "BtnPlay", {.label = "Play", .y = -390, .size = kPlaySize, .textSize = 84.f});
}
