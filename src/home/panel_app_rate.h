#pragma once
// The rating dialog: five stars, a submit that thanks the player (and, with
// five stars, opens the store page) and a "not now". Both answers are stored
// for the rule that decides when to ask again.
#include <array>

#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "home/rate_star.h"

class PanelAppRate : public UIBase {
 public:
  Ref<ButtonTouchEffect> m_BtnSubmit, m_BtnNext;
  std::array<Ref<RateStar>, 5> m_RateStars;

  void Build(Node& root) override;
  void OnStart() override;

  void UpdateStarUI(int starNum);
  int StarNum() const { return m_StarNum; }

 private:
  void OnBtnSubmitClick();
  void OnClickCloseBtn();
  void SetAppRateInfo(bool isRate);
  void GotoStore();

  int m_StarNum = 0;
};
