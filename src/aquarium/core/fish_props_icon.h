#pragma once
// The reward icon that reward bubbles and pick-ups show: one picture per
// reward kind of a fish, a coin with depth for coin pick-ups and a shadow
// under it. Built into each bubble and pick-up by their templates.
#include <vector>

#include "aquarium/user_cache_fish_reward_list_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class FishPropsIcon : public Component {
 public:
  struct KindIcon {
    FishRewardType kind;
    Ref<Node> icon;
  };
  Ref<Node> m_ShadowObj;
  std::vector<KindIcon> m_Icons;  // coins, hint, frozen, shuffle, bomb, time, lightning
  Ref<Node> m_Coin3dObj;

  static FishPropsIcon& Build(Node& parent, float size);

  void InitUI(FishRewardType fishRewardType, bool icon3d);
  // The icon object of the kind, or null for a kind without one.
  Node* GetRewardIconUI() const;
  void HideAll();
  void ShowShadow(bool show);
  FishRewardType Kind() const { return m_FishRewardType; }

 private:
  FishRewardType m_FishRewardType = FishRewardType::Diamond;
  bool m_Show3d = false;
};
