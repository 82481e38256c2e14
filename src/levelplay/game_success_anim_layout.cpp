#include "engine/ui/canvas_group.h"
#include "framework/ui/kit/kit.h"
#include "levelplay/game_success_anim.h"

namespace {
constexpr float kPanelHeight = 900.f;
constexpr float kStarSize = 220.f;
constexpr float kMiddleStarSize = 280.f;
constexpr float kStarsY = 660.f;
constexpr glm::vec2 kRowSize{720.f, 130.f};

// One row of the panel: an icon, a label and a value, grown in by the panel.
Node& Row(Node& body, std::string_view name, std::string_view icon, std::string_view label, float y,
          Ref<Text>& value) {
  Node& row = kit::Inset(body, name, {.y = y, .size = kRowSize});
  kit::Icon(row, icon, {.size = 96, .x = -290});
  if (!label.empty()) kit::Label(row, label, {.x = -120, .box = {260, 0}, .align = TextAnchor::MiddleLeft});
  value = Ref<Text>(
      kit::Label(row, "", {.size = 60, .x = 180, .box = {300, 0}, .align = TextAnchor::MiddleRight}));
  row.localScale = glm::vec3(0.f);
  return row;
}
}  // namespace

GameSuccessAnim& GameSuccessAnim::Build(Node& parent) {
  Node& root = parent.AddChild("GameSuccessAnim");
  root.Stretch();
  auto& self = root.Add<GameSuccessAnim>();
  Node& complete = root.AddChild("CompleteObj");
  auto frame = kit::Dialog(complete, {.title = "Well done!", .height = kPanelHeight, .close = false});
  self.m_CompleteObj = Ref<Node>(complete);
  Node& stars = kit::Place(*frame.content, "Stars", 0, kStarsY, {900, 300});
  const float xs[] = {-250.f, 0.f, 250.f};
  for (int i = 0; i < 3; ++i) {
    float size = i == 1 ? kMiddleStarSize : kStarSize;
    Node& slot = kit::Place(stars, "Star" + std::to_string(i + 1), xs[i], i == 1 ? 40.f : 0.f, {size, size});
    self.UnStarObjs.push_back(Ref<Node>(kit::Icon(slot, "icons/star_off", {.size = size}).GetNode()));
    self.StarObjs.push_back(Ref<Node>(kit::Icon(slot, "icons/star", {.size = size}).GetNode()));
    slot.SetActive(false);
    self.StarAnimators.push_back(Ref<Node>(slot));
  }
  Node& body = *frame.body;
  self.TimeTrans = Ref<Node>(Row(body, "TimeTrans", "icons/clock", "Time", 200, self.TimeTxt));
  Node& coins = Row(body, "CoinTrans", "icons/coin_pile", "", 50, self.CoinTxt);
  self.CoinTrans = Ref<Node>(coins);
  self.CoinIcon = Ref<Node>(coins.Find("Icon") ? *coins.Find("Icon") : coins);
  self.WaterTrans = Ref<Node>(Row(body, "WaterTrans", "icons/drop", "", -100, self.WaterTxt));
  self.WaterTrans->SetActive(false);
  Node& tips = kit::Place(body, "ContinueTips", 0, -290, {500, 190});
  auto& group = tips.Add<CanvasGroup>();
  group.SetAlpha(0.f);
  self.ContinueTips = Ref<CanvasGroup>(group);
  self.ContinueBtn =
      Ref<Button>(*kit::Button(tips, "ContinueBtn", {.label = "Continue"})->GetNode().Get<Button>());
  complete.SetActive(false);
  return self;
}
