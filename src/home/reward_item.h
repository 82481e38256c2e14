#pragma once
// One reward row on screen: the item's big icon with its amount ("x5") and
// an optional glow behind. Reward pop-ups, the water-drop views, the task
// panels and the turtle's overlay place one per row; the pop-ups read
// isProp and isheart to pick where each icon flies.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/reward_data.h"

class RewardItem : public Component {
 public:
  Ref<Image> IconImg;
  Ref<Text> numTxt;
  Ref<Node> fx;
  bool isProp = false;
  bool isheart = false;

  // The template: icon, amount below it, glow behind. Returns the widget
  // built under `parent`.
  static RewardItem& Build(Node& parent, std::string_view name = "RewardItem");

  void Refresh(const RewardData& row, bool haveFx);
  // Fades the amount out (linear); the pop-ups call it as they dismiss rows.
  void DOFadeTxt(float seconds);
};
