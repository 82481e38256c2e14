#pragma once
// The reward grid after a purchase: the bought coins fly to the coin
// counter, the power-ups and unlimited lives pop in as a grid and jump to
// the play button or the life counter; then the grid closes by itself and
// the pop-up queue goes on.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/data/iap_template.h"
#include "framework/ui/ui_base.h"
#include "home/reward_item.h"

class PanelPurchaseGetRewardData : public IUIData {
 public:
  std::string IapID;
};

class PanelPurchaseGetReward : public UIBase {
 public:
  Ref<Node> Grid;  // where the cells are made
  Ref<Node> GameBtnPos, HeartPos;

  void Build(Node& root) override;

  // The grid place of cell k: rows of three, one up front and two behind.
  static glm::vec2 GetCoordinates(int index);
  const std::vector<Ref<RewardItem>>& Items() const { return rewardItems; }
  int CoinNum() const { return hasCoinNum; }

 protected:
  void OnInit(const IUIData* data) override;
  void OnShowComplete() override;

 private:
  void ShowAnimator();
  Routine Ani();
  void PlayCoinAni(bool needClose);
  void CloseAc();

  std::shared_ptr<IapTemplate> iapData;
  int hasCoinNum = 0;
  std::vector<Ref<RewardItem>> rewardItems;
};
