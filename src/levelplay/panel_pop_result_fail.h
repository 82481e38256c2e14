#pragma once
// The fail dialog after a loss: revive for 200 coins or for a video, or
// refuse, which opens the retry offer (first loss) or goes home (after a
// revive). Group B sees PanelPopResultFail, group A PanelPopResultFail_A;
// they differ only in the heart shown. Opened by the level controller.
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "levelplay/exit_guard.h"
#include "levelplay/hide_result_button.h"
#include "levelplay/level_dialogs.h"
#include "levelplay/lose_hearts.h"

class Image;
class Text;

class PanelPopResultFailOpen : public IUIData {
 public:
  PanelPopResultFailData data;
};

class PanelPopResultFailBase : public UIBase {
 public:
  static constexpr int kReviveCoins = 200;

  Ref<Text> TextTitle, Tip, m_Revive1DiamondText;
  Ref<ButtonTouchEffect> CloseBtn, m_Revive1Btn, m_VideoBtn;
  // Shown in the revives' place when none can be sold; it leads on as the
  // close does.
  Ref<ButtonTouchEffect> m_ContinueBtn;
  Ref<HideResultButton> HideResultBtn;
  // Group B only: the life alone, or the life and the streak's trophy.
  Ref<Node> Heart1, Heart2;
  Ref<Image> TrophyIcon;
  static constexpr const char* DailyReviveVideoDate = "DailyReviveVideoDate";
  static constexpr const char* DailyReviveVideoNum = "DailyReviveVideoNum";
  static constexpr int kDailyReviveVideos = 3;

 protected:
  void BuildFail(Node& root, bool hearts);
  void OnInit(const IUIData* data) override;
  void OnShowComplete() override;

 private:
  void UpdateBtnUI();
  void UpdateLoseUI();
  int GetHeartIndex() const;
  void OnClickReviveBtn();
  void OnClickVideoBtn();
  void ClickClose();
  void DoRevive(bool isFree);
  void CloseUI();

  PanelPopResultFailData mData;
  bool m_Hearts = false;
  lose_hearts::Pictures m_HeartPictures;
  // 1 when a win streak is at stake.
  int m_UIIndex = 0;
  ExitGuard m_Exits;
  bool m_Wired = false;
};

class PanelPopResultFail : public PanelPopResultFailBase {
 public:
  void Build(Node& root) override { BuildFail(root, true); }
};

class PanelPopResultFail_A : public PanelPopResultFailBase {
 public:
  void Build(Node& root) override { BuildFail(root, false); }
};
