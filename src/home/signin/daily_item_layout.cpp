#include "engine/ui/button.h"
#include "framework/ui/kit/kit.h"
#include "home/signin/daily_item.h"
#include "home/signin/gift_box.h"

namespace {
// A day's card: its title, box and rewards each stand inside the card's
// border, clear of its edges.
constexpr glm::vec2 kCardSize{250.f, 310.f};
constexpr float kTitleDrop = 42.f;
constexpr float kBoxY = 32.f;  // the box's top clear of the title's descenders
constexpr float kRewardsY = -64.f;
constexpr float kWideRewardsY = -20.f;
constexpr glm::vec2 kWideSize{790.f, 270.f};
constexpr float kBoxSize = 100.f;
constexpr float kWideBoxSize = 190.f;
constexpr float kCheckSize = 84.f;
}  // namespace

DailyItem& DailyItem::Build(Node& parent, int index, bool wide) {
  glm::vec2 size = wide ? kWideSize : kCardSize;
  Node& card = kit::Card(parent, "Day" + std::to_string(index + 1), {.size = size});
  // The whole card is the tap target.
  card.Get<Image>()->raycastTarget = true;
  card.Add<Button>();
  auto& item = card.Add<DailyItem>();
  item.m_Wide = wide;
  item.m_Btn = card.Add<ButtonTouchEffect>();
  item.m_NoneTextColor = kit::look::kPanelText;
  item.m_CurTextColor = kit::look::kWhite;
  float contentX = wide ? 130.f : 0.f;
  item.m_Title = kit::Label(
      card, "Day", {.size = 40, .x = contentX, .y = size.y / 2 - kTitleDrop, .box = {size.x - 30, 54}});
  float boxX = wide ? -size.x / 2 + 150.f : 0.f;
  item.m_BoxSkeletonAni = gift_box::Build(card, wide ? gift_box::Kind::Chest : gift_box::Kind::Gift,
                                          wide ? kWideBoxSize : kBoxSize, {boxX, wide ? -10.f : kBoxY});
  item.m_Rewards =
      kit::Row(card, "Rewards", {.x = contentX, .y = wide ? kWideRewardsY : kRewardsY, .spacing = 12});
  Node& claimed =
      kit::Place(card, "Claimed", size.x / 2 - 55.f, -size.y / 2 + 55.f, {kCheckSize, kCheckSize});
  kit::Icon(claimed, "icons/check", {.size = kCheckSize});
  item.m_ClaimedObj = claimed;
  return item;
}
