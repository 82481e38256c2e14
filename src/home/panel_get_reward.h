#pragma once
// The reward pop-ups. They show rewards that a feature has just granted and
// send each where the player will find it: coins to the coin counter, props
// to the play button, hearts to the life counter, anything else to the
// opener's end point. They grant nothing themselves.
//  - PanelGetReward: one or two icons rise from where the reward was earned;
//    a tap (or a moment) sends them off.
//  - PanelGetRewardBox: the same, out of a chest that drops in first.
//  - PanelGetRewardOrder: icons on a grid pop up, then fly, last first.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "home/reward_item.h"

class PanelGetRewardData : public IUIData {
 public:
  PanelGetRewardData(std::vector<RewardData> rewards, glm::vec3 start, glm::vec3 end,
                     std::function<void()> clickCallBack = {}, std::function<void()> closeCallBack = {},
                     bool needClick = true)
      : Rewards(std::move(rewards)),
        StartPosition(start),
        EndPosition(end),
        ClickCallBack(std::move(clickCallBack)),
        CloseCallBack(std::move(closeCallBack)),
        NeedClick(needClick) {}

  std::vector<RewardData> Rewards;
  glm::vec2 StartPosition{0.f};  // (0, 0): none
  glm::vec2 EndPosition{0.f};
  std::function<void()> ClickCallBack, CloseCallBack;
  bool NeedClick = true;
};

class PanelGetRewardBoxData : public PanelGetRewardData {
 public:
  using PanelGetRewardData::PanelGetRewardData;
};

class PanelGetReward : public UIBase {
 public:
  static constexpr float RewardDefaultScale = 1.2f;

  Ref<Image> BgImg;
  Ref<ButtonTouchEffect> BgBtn;
  Ref<CanvasGroup> UIGroup;
  Ref<Node> RewardParent;  // where the icons are made
  Ref<Node> btnPos;        // the play button's place

  void Build(Node& root) override;
  const std::vector<Ref<RewardItem>>& Items() const { return rewardItems; }

 protected:
  void OnInit(const IUIData* data) override;
  virtual void ShowAnimator();
  virtual void OnTapped() {}
  // Step 3 of the show: wait for the tap, or go on by itself.
  void AfterShow();
  void BuildParts(Node& root);

  bool isHaveInitData = false;
  std::unique_ptr<PanelGetRewardData> rewardData;
  std::vector<Ref<RewardItem>> rewardItems;

 private:
  void BgBtnClick();
  void HideAnimator();
  bool m_Wired = false;
};

class PanelGetRewardBox : public PanelGetReward {
 public:
  Ref<Node> BoxRect;
  Ref<Image> BoxImg;

  void Build(Node& root) override;

 protected:
  void ShowAnimator() override;
  void OnTapped() override;
};

class PanelGetRewardOrderData : public IUIData {
 public:
  std::vector<RewardData> RewardDatas;
  glm::vec3 EndPos{0.f};
};

class PanelGetRewardOrder : public UIBase {
 public:
  Ref<Node> RewardParent;
  Ref<Node> GameBtnPos, HeartPos;

  void Build(Node& root) override;
  const std::vector<Ref<RewardItem>>& Items() const { return rewardItems; }

 protected:
  void OnInit(const IUIData* data) override;
  void OnShowComplete() override;

 private:
  void ShowAnimator();
  Routine Ani();
  Routine PropAni();
  void PlayCoinAni(bool close);
  void CloseAc();

  int hasCoinNum = 0;
  std::vector<Ref<RewardItem>> rewardItems;
  std::vector<RewardData> RewardDatas;
  glm::vec3 EndPos{0.f};
};

// Sends coins to the coin counter of the scene the player is on: the home
// counter hears the burst, a level gets the coin-fly dialog.
void SendCoins(int count, glm::vec3 worldStart);

// The steps of the reward grids (the ordered fly-in and the purchase's).
namespace reward_grid {
// The anchored place of icon k: rows of three, one up front and two behind.
glm::vec2 Cell(int k);
// Destroys the icons and empties the list.
void Clear(std::vector<Ref<RewardItem>>& items);
// One icon's flight: a jump to the world point `to` (power 1, one jump,
// OutQuad) while it shrinks to nothing, both over `seconds`; `landed` runs
// when it arrives.
void Fly(Component& owner, RewardItem& item, glm::vec3 to, float seconds, std::function<void()> landed);
// The grid's close: a pop-up queue that waits for a purchase to finish goes on.
void ContinueQueue();
}  // namespace reward_grid
