#pragma once
// The debug panel of builds whose product flag is off: a floating cheat
// button that opens a group of buttons to give or take coins, lives and
// props, move to another level, flip the stored debug switches and reach
// two test hooks. The dialog manager builds it once at start-up and keeps it
// hidden; the settings dialog's hidden taps show and hide it.
#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tools/base/tool_kit.h"

namespace tools {

class GameCheat : public Component {
 public:
  Ref<Button> BtnCheat, BtnClose, BtnAddCoin, BtnAddCoin2, BtnAddLife, BtnReduceLife, BtnAddExtraLife,
      BtnAddLifeTime, BtnNextLevel, BtnNextLevel10, BtnGoLevel, BtnOpenGameDebug, BtnPlayMethodTest,
      BtnAddGameProp, BtnOpenBLevel, VibrateButton, BtnClearFishData, m_BtnShowFishLog, m_BtnClearFishGuide,
      m_BtnDebugFishTime, m_BtnAddDailyTime, m_BtnMediationDebuger;
  Ref<Node> ContentGroups;
  Ref<InputField> LevelInputField;
  Ref<Text> VibrateText, PlayMethodTestText, m_ShowFishLogText, m_DebugFishTimeText, GameDebugText,
      BLevelText;

  // The template, under the dialog manager's node.
  static Node& Build(Node& parent);

  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }
  static void GoLevel(int level);
  static int ParseLevel(const std::string& text);

  void OnCreate() override;
  void OnEnable() override;

  void OnBtnResetToolClick();
  void OnBtnAddFishClick() {}
  void ClearFishGuideData() {}

 private:
  void InitEvent();
  void Relabel();
  void HideContent() { ContentGroups->SetActive(false); }
  bool m_FirstEnable = true;
};

}  // namespace tools
