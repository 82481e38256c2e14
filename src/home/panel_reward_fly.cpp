#include "home/panel_reward_fly.h"

#include "engine/core/log.h"
#include "home/home_layout.h"

void PanelRewardFly::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  if (!data) {
    CloseSelf();
    return;
  }
  const auto* fly = dynamic_cast<const CoinFlyData*>(data);
  if (!fly) {
    logging::Error("argument error!");
    return;
  }
  int num = fly->Num;
  glm::vec3 position = fly->Position;
  std::optional<Rect> within = fly->Within;
  BtnDiamond->GetNode().SetAnchoredPosition({kCoinCounterX, kTopBarY - fly->CounterDrop});
  // By then the counter has started and hears the burst.
  Component::Invoke(kStartDelay, [this, num, position, within] {
    BtnDiamond->SetDiamondTxt(num);
    ChangeDiamondStatus(true);
    // Into this dialog's counter only: a shop closing under it keeps still.
    BtnDiamond->CollectDiamondAni(num, position, {}, within);
    DelayDispareDiamond(kStayTime);
  });
}

void PanelRewardFly::ChangeDiamondStatus(bool show) { BtnDiamond->Fade(show); }

void PanelRewardFly::DelayDispareDiamond(float seconds) {
  Component::Invoke(seconds, [this] {
    ChangeDiamondStatus(false);
    CloseSelf();
  });
}
