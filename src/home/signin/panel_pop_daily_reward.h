#pragma once
// The seven-day sign-in calendar: seven day items, today's the only one that
// takes a tap. A claim hands over to the claim dialog; closing with a day
// still open claims that day first. Opened by the home screen through
// UIManager, with the play button as the point where props fly.
#include <vector>

#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "home/signin/daily_item.h"

struct PanelPopDailyRewardData : IUIData {
  Ref<Node> m_Btn;
};

class PanelPopDailyReward : public UIBase {
 public:
  static constexpr float kBoxFadeSeconds = 0.4f;

  Ref<ButtonTouchEffect> m_CloseBtn;
  std::vector<Ref<DailyItem>> m_DailyItems;

  void Build(Node& root) override;
  void InitUI();
  void ShowRewardUI(const DailyConfig& config);
  void ShowCloseBtn(bool show);
  void OnClickCloseBtn();

 protected:
  void OnInit(const IUIData* data) override;
  void OnBeforeShowAnimation() override;
  void OnBeforeHideAnimation() override;
  void OnDestroy() override;

 private:
  void ClaimToday();

  PanelPopDailyRewardData m_UIData;
  bool m_ClaimClose = false;
  bool m_Wired = false;
};
