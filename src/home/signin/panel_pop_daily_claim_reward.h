#pragma once
// The sign-in claim dialog: the box opens, the day's rewards spread out, and
// the player takes them or watches a video to double them; then the icons
// fly to the coin counter and the play button and the dialog closes. The
// rewards were granted at the claim; only the video grants a second time.
// Opened by the calendar through UIManager.
#include <utility>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "home/signin/daily_config.h"

struct PanelPopDailyClaimRewardData : IUIData {
  DailyConfig m_DailyConfig;
  Ref<Node> m_PlayBtn;
};

// One reward icon with its count, plain or doubled.
class DailyRewardItem : public Component {
 public:
  Ref<Image> m_Icon;
  Ref<Text> m_NoneText;
  Ref<Text> m_DoubleText;
  // A sparkle over the icon; hidden until asked for.
  Ref<Node> m_PSAni;
  PropType m_PropType = PropType::None;
  int m_Count = 0;

  static DailyRewardItem& Build(Node& parent);
  void InitUI(PropType kind, int count);
  void ShowText(bool doubled);
  void SetDoubleUI() { ShowText(true); }
  void ShowPSObj(bool show) { m_PSAni->SetActive(show); }
  void HideText();
  std::pair<PropType, int> GetInfo() const { return {m_PropType, m_Count}; }
  tween::Tween DoTextChangeAni(float seconds);
};

class PanelPopDailyClaimReward : public UIBase {
 public:
  Ref<Image> m_MaskBg;
  Ref<Text> m_TitleText;
  Ref<Node> m_PosParent;
  Ref<Node> m_FlyItemParent;
  Ref<ClipPlayer> m_BoxSkeletonAni;
  Ref<Node> m_ShowPropsPosRect;
  Ref<ButtonTouchEffect> m_ClaimBtn;
  Ref<ButtonTouchEffect> m_VideoClaimBtn;

  void Build(Node& root) override;
  void ShowBtn(bool show);
  void OnClickClaimBtn();
  void OnClickVideoClaimBtn();
  void PlayClaimAni();
  void ChangeItemCount(std::function<void()> action);

 protected:
  void OnInit(const IUIData* data) override;
  void OnShowComplete() override;
  void OnDestroy() override;

 private:
  void InitUI();
  void PlayShowRewardAni();

  PanelPopDailyClaimRewardData m_UIData;
  std::vector<Ref<Node>> m_PosList;
  std::vector<Ref<DailyRewardItem>> m_DailyRewardItemList;
  tween::Sequence m_OpenBoxSeq;
  tween::Sequence m_ClaimSeq;
  // The key of the delayed call that turns the opened box to its idle loop.
  char m_DelayLoopRoutine = 0;
  bool m_VideoAsked = false;
  bool m_Wired = false;
};
