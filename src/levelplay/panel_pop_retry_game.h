#pragma once
// The retry offer after a refused revive: the level's goals, three boosters
// and Play, which charges the lost life and reloads the level, or Close,
// which charges it and goes home. The charge happens once either way.
#include <vector>

#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "levelplay/exit_guard.h"
#include "levelplay/level_entry.h"

class BtnMahjongProp;
class TargetItem;
class Text;

class PanelPopRetryGame : public UIBase {
 public:
  Ref<Text> TextTitle, TextChooseProps;
  Ref<ButtonTouchEffect> BtnClose, BtnPlay;
  Ref<BtnMahjongProp> BtnPropBomb, BtnPropAddTime, BtnPropLightning;
  Ref<Node> TargetLayout;

  void Build(Node& root) override;

 protected:
  void OnInit(const IUIData* data) override;

 private:
  void OnBtnCloseClick();
  void OnBtnPlayGameClick();
  void FailedAccounts();

  PanelPopEnterGameData mData;
  bool _currentDifficultyLevel = false;
  bool isAccounts = false;
  std::vector<Ref<TargetItem>> TargetItems;
  ExitGuard m_Exits;
  bool m_Wired = false;
};
