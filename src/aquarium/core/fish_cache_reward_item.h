#pragma once
// One reward pick-up lying on the home screen: the icon of its kind with a
// shadow, and a button that claims every pick-up. Made by the overlay from
// the template for each throw and each stored pick-up it restores.
#include <functional>

#include "aquarium/user_cache_fish_reward_list_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"

class FishPropsIcon;

class FishCacheRewardItem : public Component {
 public:
  Ref<ButtonTouchEffect> m_RewardBtn;
  Ref<Image> m_BtnImage;
  Ref<Text> m_RewardText;
  Ref<FishPropsIcon> m_FishPropsIcon;

  static FishCacheRewardItem& Build(Node& parent);

  void OnCreate() override;
  void InitCache(const UserCacheFishReward& userCache, std::function<void()> clickAction);
  void ShowText(bool show);
  void ShowShadow(bool show);
  void SetBtnEnable(bool enable);
  bool BtnEnabled() const;
  void OnClickRewardBtn();
  Node* GetFishPropsIcon() const;
  const UserCacheFishReward& GetUserCacheFishReward() const { return m_UserCache; }

 private:
  UserCacheFishReward m_UserCache;
  std::function<void()> m_ClickAction;
};
