#pragma once
// The fail dialog after a loss: revive for 200 coins or for a video, or
// refuse, which opens the retry offer (first loss) or goes home (after a
// revive). Group B sees PanelPopResultFail, group A PanelPopResultFail_A;
// they differ only in the heart shown. Opened by the level controller.
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "levelplay/exit_guard.h"
#include "levelplay/level_dialogs.h"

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
  Ref<Node> Heart1;

 protected:
  void BuildFail(Node& root, bool hearts);
  void OnInit(const IUIData* data) override;

 private:
  void OnClickReviveBtn();
  void OnClickVideoBtn();
  void ClickClose();
  void DoRevive(bool isFree);
  void CloseUI();

  PanelPopResultFailData mData;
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
