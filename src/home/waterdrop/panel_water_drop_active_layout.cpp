#include <numbers>

#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "framework/ui/kit/kit.h"
#include "home/waterdrop/panel_water_drop_active.h"

namespace {
constexpr float kHeight = 1560.f;
constexpr float kTopY = 560.f;
constexpr glm::vec2 kListSize{860.f, 1050.f};
constexpr float kListY = -225.f;
constexpr float kChainX = -330.f;
constexpr float kRewardScale = 0.8f;
}  // namespace

void PanelWaterDropActive::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Water Drops", .height = kHeight});
  m_Content = frame.content;
  CloseBtn = frame.close;
  Node& body = *frame.body;
  kit::Icon(body, "icons/clock", {.size = 64, .x = -130, .y = kTopY});
  TimeTxt = kit::Label(body, "", {.size = 44, .x = 50, .y = kTopY, .box = {300, 0}});
  kit::Icon(body, "icons/drop", {.size = 110, .x = -330, .y = kTopY - 130});
  auto bar = kit::Bar(body, "ProgressSlider", {.width = 440, .x = -40, .y = kTopY - 130, .text = "0/0"});
  ProgressSlider = bar.fill;
  Progresstxt = bar.text;
  Node& rewards = kit::Place(body, "Rewards", 300, kTopY - 130, {200, 160});
  rewards.localScale = glm::vec3(kRewardScale);
  ProgressOneRewardObj = kit::Place(rewards, "One", 0, 0, {200, 160});
  ProgressOneRewardItem1 = RewardItem::Build(*ProgressOneRewardObj, "Item1");
  ProgressTwoRewardObj = kit::Row(rewards, "Two", {.spacing = 10});
  ProgressTwoRewardItem1 = RewardItem::Build(*ProgressTwoRewardObj, "Item1");
  ProgressTwoRewardItem2 = RewardItem::Build(*ProgressTwoRewardObj, "Item2");

  Node& view = kit::Place(body, "LevelScroll", 0, kListY, kListSize);
  view.Add<RectMask>();
  // Drags anywhere on the list move it.
  view.Add<Image>().SetColor({1.f, 1.f, 1.f, 0.f});
  Node& content = kit::Place(view, "Content", 0, 0, {kListSize.x, 0});
  content.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  content.pivot = {0.5f, 1.f};
  // The chain's bar runs behind the cells, from the first tier's centre to
  // the last one's.
  kit::Bar(content, "ItemProgressImg", {.width = 0, .x = kChainX});
  ItemProgressImg = content.Find("ItemProgressImg");
  // A sand groove on the cream face, not a navy rail.
  if (Image* track = ItemProgressImg->Get<Image>()) track->SetSprite("kit/progress_groove");
  ItemProgressImg->localRotation = glm::angleAxis(std::numbers::pi_v<float> / 2.f, glm::vec3(0, 0, 1));
  ItemProgressSlider = ItemProgressImg->Find("Fill")->Get<Image>();
  // The column centres its cells on itself, so it sits at the content's
  // centre, as the chain does.
  LevelList = kit::Column(content, "LevelList", {.spacing = ItemSpace});
  auto& scroll = view.Add<ScrollRect>();
  scroll.content = content;
  scroll.movement = ScrollRect::Movement::Elastic;
  LevelScroll = scroll;
  // Rows fade as they leave the window, as the shop's do.
  kit::ListEdges(view);
}
