#pragma once
// One tier in the water-drop event dialog's list: its number, its rewards,
// and a lock for tiers still ahead or a check for tiers already filled.
// Made by the dialog, one per tier.
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "home/reward_item.h"
#include "home/waterdrop/water_drop_config_data.h"

class WaterDropLevelItem : public Component {
 public:
  static constexpr float kHeight = 250.32f;

  Ref<Text> IdTxt;
  Ref<Node> LockObj, FinishObj, RewardRow;

  static WaterDropLevelItem& Build(Node& parent);
  void Init(const WaterDropConfigData& tier);
  void Refresh();

 private:
  WaterDropConfigData data;
  std::vector<Ref<RewardItem>> items;
};
