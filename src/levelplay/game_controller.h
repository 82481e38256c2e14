#pragma once
// Runs one level in the level scene: loads the level file, hands it to the
// board, plays the entry, keeps the play clock and the limit timer, and
// closes the run with a win or a loss. It is the hub between the board, the
// goal bar, the tutorial, the power-up buttons and the level dialogs; the
// level scene's template owns it and wires its fields. The work is spread
// over topic files (game_controller_*.cpp).
#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "board/model/game_level.h"
#include "board/model/special_type.h"
#include "board/view/game_state.h"
#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/data/prop_type.h"
#include "levelplay/game_data.h"
#include "levelplay/level_clock.h"

class Button;
class CanvasGroup;
class CardController;
class Card;
class CameraAnim;
class GameUIAni;
class GamePropItem;
class GameSuccessAnim;
class GuideManager;
class Image;
class Node;
class PreGameAni;
class TargetManager;
class Text;
struct EventInfo;
struct TargetData;

enum class GameOverState { None = 0, Failed = 1, Success = 2 };

// What the fail dialogs are opened with.
struct PanelPopResultFailData;

class WinStreakRewardUI;
class GameController : public Component {
 public:
  // --- scene references, wired by the level scene's template ---
  Ref<CardController> m_CardController;
  Ref<GameUIAni> m_GameUIAni;
  Ref<TargetManager> m_TargetManager;
  Ref<PreGameAni> m_PreGameAni;
  Ref<CanvasGroup> m_UICanvasGroup;
  Ref<GuideManager> m_GuideManager;
  Ref<GameSuccessAnim> m_GameSuccessAnim;
  Ref<::CameraAnim> m_CameraAnim;
  Ref<Button> m_MenuBtn;
  std::vector<Ref<GamePropItem>> PropItems;
  Ref<Node> BombPropItem;
  Ref<Text> levelTxt;
  Ref<Node> LimitTimeTxtObj;
  Ref<Text> LimitTimeTxt;
  Ref<Text> AddTimeAnitxt;
  Ref<Image> LimitTimeProgressImg;
  Ref<Text> KeepTimeAnitxt;
  std::vector<Ref<Node>> LevelStarItems;
  std::vector<Ref<Node>> LevelStarObjs;
  Ref<Node> PlayIceFx;
  Ref<Node> PlayHighLightFx;
  Ref<Node> m_BombParticle, m_ShuffleParticle, m_LightningParticle;
  Ref<Node> m_WaterDropTarget;
  Ref<WinStreakRewardUI> m_WinStreakRewardUI;
  Ref<Node> m_FishParent;
  // Test builds only: a level back, a button that does nothing yet, an
  // instant win (with 15 water drops) and an instant loss.
  Ref<Button> PreviousLevelButton, NextButton, PreviousLevelButton100, NextButton100;

  // --- state the board reads and sets ---
  void SetState(GameState state) { m_GameState = state; }
  GameState GetGameState() const { return m_GameState; }
  GameOverState GetGameOverState() const { return m_GameOverState; }
  static bool PlayerGameModeIsB();
  const GameData& MGameData() const { return m_GameData; }
  GameData& MutableGameData() { return m_GameData; }
  int LevelId() const { return m_LevelID; }
  const GameLevel& CurrentGameLevel() const { return *m_GameLevel; }
  bool IsComplete = false;
  bool isSuccessAniIng = false;

  // --- hooks for the board ---
  glm::vec3 GetTargetPos(SpecialType kind) const;
  GamePropItem* GetPropItemOfType(PropType type) const;
  void HidePropsGuide(PropType type);
  void OnFirstSelectedCard(Card& card);
  void OnSecondSelectedCard(Card& card);
  void OnMatchCard(bool isGameOver);
  const std::vector<std::pair<SpecialType, int>>& GetPropCardDic() const {
    return m_GameData.SpecialCardsDic;
  }
  const std::vector<std::pair<SpecialType, int>>& GetWinStreakPropCardDic() const { return m_WinPropsDict; }
  // Takes from the stock each paid booster whose tiles the board placed
  // (their kinds in `placed`); one the board had no room for stays in stock.
  void SpendPlacedBoosters(const std::vector<SpecialType>& placed);
  void ControlShuffleParticle(bool show);
  void ControlBombParticle(bool show);
  // A new lightning effect under `parent` at the world point; the caller owns it.
  Node* GetLightningParticle(glm::vec3 world, Node& parent);
  void Retry(int level = -1);

  // --- clock and stars (game_controller_clock.cpp) ---
  void InitLevelStarTimeRatio();
  void StartLimitTime(int addSeconds);
  void StartGameTime() { StartLimitTime(0); }
  void ClearLimitTime();
  void PlayAddTimeAni(int seconds);
  void StopLimitTimeCor();
  int LimitTime() const { return m_Clock.Left(); }
  int KeepTime() const { return m_Clock.Kept(); }
  float CurrentTime() const { return m_CurrentTime; }
  bool IsTimerRunning() const { return limitTimeCor.Running(); }
  int GetStarNum = 0;

  // --- win and loss (game_controller_end.cpp) ---
  void GameSuccess();
  void GameFailure(bool isNoTarget, bool canRevive = true);

  // --- revive, pause, exit (game_controller_exit.cpp) ---
  void OnClickMenuBtn();
  bool CanShowPausePanel() const;
  void ShowPanelPause();

  // --- power-ups (game_controller_props.cpp) ---
  bool OnClickPropHintBtn();
  bool OnClickPropBombBtn();
  bool OnClickPropShuffleBtn();
  bool OnClickPropFrozenBtn();
  bool OnClickPropHighLightBtn();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame(float dt) override;
  void OnDestroy() override;
  void OnAppPause(bool paused) override;

 private:
  // Loading and start (game_controller.cpp).
  void InitData();
  // False when the level was refused: the player is on the way home.
  bool Load();
  // A level that can't be played: nothing is owed or granted, back home
  // once the level scene has finished loading.
  Routine LeaveRefusedLevel();
  void GameEnterAni(const std::vector<std::shared_ptr<TargetData>>& goals);
  void CardEnterOver(const EventInfo& e);
  void UpdateSpecialCardPairCount();
  void CheckDoPropsGuide();
  void DownCard(const EventInfo& e);
  void TriggerShowUI(const EventInfo& e);
  // A consent form over the level holds both clocks, as the pause dialog does.
  void CoverByForm(bool covered);
  void CollectWaterDrop(const EventInfo& e);
  void UpdateTemSpecialCardType();

  // Clock (game_controller_clock.cpp).
  bool LimitTimerMayRun() const;
  Routine LimitTimeCor();
  Routine StopLimitTimeRoutine();
  void RedrawTimeBar();
  void LimitTimeTxtAni(bool blink);
  void SetLimitLabel(int seconds);

  // End (game_controller_end.cpp).
  bool SavePassGameInfo(bool won, bool isNoTarget);
  void CommonGameOver(bool won);
  Routine PlaySuccessAni();
  void GameWinChangeScene();

  // Exit (game_controller_exit.cpp).
  void OnReviveGame(const EventInfo& e);
  void Revive(bool reward);
  void ReviveTime();
  void ReviveShuffle();
  void ReviveBomb();
  void GameSceneExit(const EventInfo& e);
  void RemoveEvent();
  void GoHomeScene(bool showAd, int from);
  void OnCloseGetProp(const EventInfo& e);
  void OnDoGameTopFishAni(const EventInfo& e);
  // The fish at the bottom of the level move up (out of a dialog's way) or
  // back down, after `delay` seconds.
  void DoFishMoveTopAni(float delay);
  void DoFishMoveBottomAni(float delay);
  glm::vec3 GetFishTopPos() const;
  // A revive that deals tiles back onto the board; nothing offers it yet.
  void ReviveAddCard();
  void OnClickPropCardReviveBtn() { ReviveAddCard(); }
  // The buy dialog's opening changes nothing here; its closing does.
  void OnOpenGetProp(const EventInfo&) {}
  void InitTest();
  void ClickPreviousLevelButton();
  void ClickNextLevelButton();
  void ClickPreviousLevelButton100();
  void ClickNextLevelButton100();
  // Reloads the board with another level in this scene.
  void GoLevel(int level);

  // Win-streak booster tiles (game_controller_props.cpp).
  void InitWinStreakPropData();
  void AddWinStreakPropCard(SpecialType kind, int count);
  Routine WinStreakShow();
  void DoHighlight();
  bool UseCountedProp(PropType type);

  int m_LevelID = 0;
  GameState m_GameState = GameState::Lock;
  GameOverState m_GameOverState = GameOverState::None;
  float m_CurrentTime = 0.f;
  GameData m_GameData;
  std::shared_ptr<const GameLevel> m_GameLevel = std::make_shared<GameLevel>();
  bool m_IsTimerStart = false;
  bool m_IsRevive = false;
  // This run's loss came from the clock (the fail dialog says so).
  bool m_TimeOut = false;
  int m_SpecialCardPairCount = 0;
  std::vector<std::pair<SpecialType, int>> m_WinPropsDict;
  LevelClock m_Clock;
  LimitTimerHolds m_Holds;
  RoutineHandle limitTimeCor;
  bool isShowWinStreakPanelIng = false;
  bool isOpen = false;
  RoutineHandle stopTimeCor;
  tween::Tween m_BlinkTween;
  bool m_Left = false;
  int m_WinCoins = 0;
  std::unique_ptr<PanelPopResultFailData> m_FailData;
};
