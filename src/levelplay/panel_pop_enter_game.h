#pragma once
// The dialog between the home screen and a level: the level's number and
// goals, the boosters to take in, and Play, which covers the screen with
// the transition and starts the level. Opened by GameManager when the
// player has a life; carries its own tutorial overlay.
#include <memory>
#include <vector>

#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "levelplay/exit_guard.h"
#include "levelplay/level_entry.h"

class BtnMahjongProp;
class GuideManager;
class TargetItem;
class Text;

class PanelPopEnterGame : public UIBase {
 public:
  Ref<Text> TextTitle, TextPlay, TextChooseProps;
  Ref<ButtonTouchEffect> BtnClose, BtnPlay;
  Ref<BtnMahjongProp> BtnPropBomb, BtnPropGoldFish, BtnPropLightning, BtnPropHint, BtnPropSwap,
      BtnPropAddTime;
  Ref<GuideManager> CurGuideManager;
  Ref<Node> TargetLayout;

  void Build(Node& root) override;
  void RefreshDialogUI(int level, bool fromList);

 protected:
  void OnInit(const IUIData* data) override;
  void OnShowComplete() override;

 private:
  std::vector<BtnMahjongProp*> Buttons() const;
  void ResetCardPropsBtn(int level);
  void RemoveTargets();
  void CreateNewTarget(const std::vector<std::shared_ptr<TargetData>>& goals);
  void CheckDoPropsCardGuide(int level);
  // The Play label's dark edge: violet on a hard level, green otherwise.
  void SetPlayOutline(bool hard);
  void OnPropsBtnClick(PropType type);
  void OnBtnCloseClick();
  void OnBtnPlayGameClick();
  // Takes the boosters and starts the level; the transition runs it once the
  // screen is covered, after this dialog has closed.
  static void OnEnterTransitionsAnimFinish(const PanelPopEnterGameData& open, bool hard,
                                           const std::vector<level_entry::Chosen>& chosen);
  void OnQuitTransitionsAnimFinish() {}

  PanelPopEnterGameData mData;
  bool _currentDifficultyLevel = false;
  std::vector<Ref<TargetItem>> TargetItems;
  ExitGuard m_Exits;
  bool m_Wired = false;
};
