#pragma once
// One bubble over a fish in the home screen's overlay: the waiting reward
// (icon and count, a tap throws it), the hungry mark, or the bar that fills
// while a feed lands. The overlay makes one from the template per fish that
// needs attention and destroys it when the fish needs nothing.
#include <functional>

#include "aquarium/core/feed_vale_info.h"
#include "aquarium/core/new_fish_config.h"
#include "aquarium/user_fish_info_list_data.h"
#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"

class FishPropsIcon;

class FishTrackItem : public Component {
 public:
  enum class Type { None = 0, Reward = 1, Tip = 2, Feed = 3, Hungry = 4 };
  static constexpr float kShowSeconds = 0.3f;
  static constexpr float kFeedSeconds = 3.f;
  static constexpr float kRewardHideSeconds = 0.2f;
  static constexpr float kBubbleHeight = 190.f;  // canvas units at full scale

  Ref<Node> m_Content;
  Ref<Node> m_RewardUI;
  Ref<FishPropsIcon> m_FishPropsIcon;
  Ref<Text> m_RewardCountText;
  Ref<ButtonTouchEffect> m_RewardBtn;
  Ref<Node> m_FeedUI;
  Ref<Image> m_FeedProgress;
  Ref<Node> m_HungryUI;
  Ref<Node> m_TipUI;
  Ref<Text> m_TipText;

  // The template: a new bubble under `parent`.
  static FishTrackItem& Build(Node& parent);

  void OnCreate() override;
  void OnDestroy() override;

  void InitReward(const UserFishInfo& info);
  void UpdateRewardUI(const UserFishInfo& info);
  void UpdateRewardTextUI();
  void InitHungry(const UserFishInfo& info);
  void InitFeedProgress(const FeedValeInfo& change);
  void PlayFeedingAni(const FeedValeInfo& change, bool initValue);
  void InitTip(const std::string& tip);
  void PlayShowAni(std::function<void()> done = {});
  void HideAll();
  void PlayRewardAni();
  void OnClickBtn();

  void SetThrowRewardAction(std::function<void(FishTrackItem&)> action) {
    m_ThrowRewardAction = std::move(action);
  }
  void SetBtnEnable(bool enable);
  Type GetUIType() const { return m_Type; }
  bool IsFeedingAni() const { return m_FeedingAni; }
  const NewFishConfig* GetFishConfig() const { return m_FishConfig; }
  const UserFishInfo& GetUserFishInfo() const { return m_UserFishInfo; }
  FishPropsIcon* GetFishPropsIcon() const { return m_FishPropsIcon.TryGet(); }
  int RewardCount() const { return m_RewardCount; }

 private:
  Type m_Type = Type::None;
  const NewFishConfig* m_FishConfig = nullptr;
  UserFishInfo m_UserFishInfo;
  std::function<void(FishTrackItem&)> m_ThrowRewardAction;
  bool m_FeedingAni = false;
  tween::Tween m_FeedingSeq, m_ShowSeq, m_RewardSeq;
  int m_RewardCount = 0;
};
