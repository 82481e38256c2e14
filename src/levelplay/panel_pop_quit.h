#pragma once
// Asks whether to give the level up, which costs a life and any win streak.
// Reached only from the pause dialog; Continue or Close resume the level,
// Quit charges the life and leaves for home. The first accepted choice turns
// the other buttons off.
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "levelplay/exit_guard.h"
#include "levelplay/lose_hearts.h"

class PanelPopQuitData : public IUIData {
 public:
  int LevelId = 0;
  bool Difficulty = false;
};

class PanelPopQuit : public UIBase {
 public:
  Ref<ButtonTouchEffect> btn_Continue, btn_close, btn_EndGame;
  Ref<Text> txt_title, txt_tip, txt_continue, txt_endgame;
  Ref<Image> TrophyIcon;
  // Heart1: the life alone; Heart2: the life and the streak's trophy.
  Ref<Node> Heart1, Heart2;
  Ref<ClipPlayer> HeartAnim1, HeartAnim2;

  void Build(Node& root) override;

  void ClickContinue();
  void ClickClose();
  void ClickEndGame();
  bool IsCountChallenges() const { return _countChallengesCount > 0; }
  // The animator of the picture on show.
  ClipPlayer* GetCurHeartAnimator() const { return (m_UIIndex == 1 ? HeartAnim2 : HeartAnim1).TryGet(); }

 protected:
  void OnInit(const IUIData* data) override;
  void OnShowComplete() override;
  void OnClickBackgroundButton() override { ClickClose(); }

 private:
  void InitLangue();
  void UpdateLoseUI();
  int GetHeartIndex() const;
  void Resume(std::string_view event);

  PanelPopQuitData mData;
  int _countChallengesCount = 0;
  int m_UIIndex = 0;
  lose_hearts::Pictures m_Hearts;
  ExitGuard m_Exits;
  bool m_Wired = false;
};
