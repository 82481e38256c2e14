/*
 * Builds a tier's card once and repaints it from the manager's current state. Build lays out the
 * nodes, Init stores a copy of the tier and calls Refresh, and Refresh can be called again
 * whenever the season's progress changes.
 */
#include "home/waterdrop/water_drop_level_item.h"

#include <string>

#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"
#include "home/waterdrop/water_drop_active_manager.h"

namespace {
// 20 units shorter than the row height, which leaves a gap between neighbouring cards.
constexpr glm::vec2 kSize{780.f, WaterDropLevelItem::kHeight - 20.f};
// The rewards, counts under their icons, shrunk and raised a little so that
// the counts stand on the card's face above its lip.
constexpr float kRewardScale = 0.75f;
constexpr float kRewardY = 12.f;
}  // namespace

WaterDropLevelItem& WaterDropLevelItem::Build(Node& parent) {
  BuildScope scope;
  Node& card = kit::Card(parent, "WaterDropLevelItem", {.style = kit::CardStyle::Blue, .size = kSize});
  auto& item = card.Add<WaterDropLevelItem>();
  kit::Icon(card, "icons/drop", {.size = 120, .x = -300});
  item.IdTxt = kit::Label(
      card, "1",
      {.size = 56, .color = kit::look::kWhite, .outline = true, .x = -300, .y = -8, .box = {120, 0}});
  item.RewardRow = kit::Row(card, "Rewards", {.x = 20, .y = kRewardY, .spacing = 30});
  item.RewardRow->localScale = glm::vec3(kRewardScale);
  // The lock and the check share one place; Refresh decides which of them shows.
  item.LockObj = kit::Icon(card, "icons/lock", {.size = 100, .x = 300}).GetNode();
  item.FinishObj = kit::Icon(card, "icons/check", {.size = 100, .x = 300}).GetNode();
  return item;
}

void WaterDropLevelItem::Init(const WaterDropConfigData& tier) {
  data = tier;
  Refresh();
}

void WaterDropLevelItem::Refresh() {
  WaterDropActiveManager& drops = WaterDropActiveManager::Instance();
  IdTxt->SetText(std::to_string(data.Id));
  // level() + 1 is the id of the tier being filled. With level() at 2, tier 2 has the check, tier
  // 3 is gold with neither mark, and tier 4 is locked.
  LockObj->SetActive(drops.level() + 1 < data.Id);
  // At the maximum level() stays on the last tier, so comparing ids would leave that tier
  // unchecked; IsMaxLevel covers it.
  FinishObj->SetActive(drops.IsMaxLevel() || drops.level() + 1 > data.Id);
  kit::SetCardStyle(GetNode(), drops.level() + 1 == data.Id ? kit::CardStyle::Gold : kit::CardStyle::Blue);
  for (size_t i = 0; i < data.RewardList.size(); ++i) {
    // Reward items are made on demand and reused, so a refresh adds none while the count stays the
    // same.
    if (i >= items.size()) items.emplace_back(RewardItem::Build(*RewardRow, "Reward" + std::to_string(i)));
    items[i]->GetNode().SetActive(true);
    items[i]->Refresh(data.RewardList[i], false);
  }
  // Items beyond this tier's rewards are hidden and kept for later use.
  for (size_t i = data.RewardList.size(); i < items.size(); ++i) items[i]->GetNode().SetActive(false);
}
