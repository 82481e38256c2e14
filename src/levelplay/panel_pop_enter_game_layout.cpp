#include "engine/ui/text.h"
#include "framework/ui/kit/kit.h"
#include "levelplay/btn_mahjong_prop.h"
#include "levelplay/guide_manager.h"
#include "levelplay/panel_pop_enter_game.h"

namespace {
constexpr float kHeight = 1180.f;
constexpr float kBoosterGap = 262.f;
constexpr float kBoostersY = -130.f;
constexpr float kGoalsY = 270.f;
constexpr glm::vec2 kGoalsSize{780.f, 300.f};
constexpr float kHeadingSize = 56.f;
constexpr glm::vec2 kPlaySize{500.f, 190.f};
// The guides' toast stands under the dialog, clear of its goals and
// boosters, near the play button and the boosters it points at.
constexpr float kToastBelow = 110.f;
}  // namespace

void PanelPopEnterGame::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Level 01", .height = kHeight});
  m_Content = frame.content;
  TextTitle = Ref<Text>(*frame.title);
  BtnClose = frame.close;
  Node& body = *frame.body;
  kit::Label(body, "Goals", {.size = kHeadingSize, .y = 470});
  Node& goals = kit::Inset(body, "Targets", {.y = kGoalsY, .size = kGoalsSize});
  TargetLayout = Ref<Node>(kit::Row(goals, "TargetLayout", {.spacing = 30}));
  TextChooseProps = Ref<Text>(kit::Label(body, "Boosters", {.size = kHeadingSize, .y = 60}));
  // The three that a player's build shows sit in a row; the debug ones above.
  // Left to right in the order they unlock.
  BtnPropBomb =
      Ref<BtnMahjongProp>(BtnMahjongProp::Build(body, PropType::BombCard, -kBoosterGap, kBoostersY));
  BtnPropLightning =
      Ref<BtnMahjongProp>(BtnMahjongProp::Build(body, PropType::LightningCard, kBoosterGap, kBoostersY));
  BtnPropAddTime = Ref<BtnMahjongProp>(BtnMahjongProp::Build(body, PropType::AddTime, 0, kBoostersY));
  BtnPropGoldFish =
      Ref<BtnMahjongProp>(BtnMahjongProp::Build(body, PropType::GoldFishCard, -kBoosterGap, 150));
  BtnPropHint = Ref<BtnMahjongProp>(BtnMahjongProp::Build(body, PropType::HintCard, 0, 150));
  BtnPropSwap = Ref<BtnMahjongProp>(BtnMahjongProp::Build(body, PropType::SwapCard, kBoosterGap, 150));
  BtnPlay = kit::Button(body, "BtnPlay", {.label = "Play", .y = -420, .size = kPlaySize, .textSize = 84.f});
  TextPlay = Ref<Text>(BtnPlay->GetNode().GetInChildren<Text>());
  GuideManager& guide = GuideManager::Build(root);
  const glm::vec3 belowDialog{0.f, -kHeight / 2.f - kToastBelow, 0.f};
  guide.ToastEnterPopTargetPosition = belowDialog;
  guide.ToastPropsCardPosition = belowDialog;
  CurGuideManager = Ref<GuideManager>(guide);
}
