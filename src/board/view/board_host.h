#pragma once
// What the board asks of the level that hosts it: the play state, the clock,
// win and loss, the goal bar, the camera and the game's services (sound,
// toasts, analytics, preferences). The level controller installs its own
// host; this base keeps the state itself and plays nothing, which serves a
// board on its own (tests, previews).
#include <algorithm>
#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/level_creator.h"
#include "board/model/target_data.h"
#include "board/view/card_constant.h"
#include "board/view/game_state.h"

class Card;
class Node;

class BoardHost {
 public:
  virtual ~BoardHost() = default;

  // --- the run ---
  virtual GameState GetGameState() const { return m_State; }
  virtual void SetState(GameState state) { m_State = state; }
  virtual bool IsComplete() const { return m_IsComplete; }
  virtual void SetComplete() { m_IsComplete = true; }
  virtual void GameSuccess() { m_IsComplete = true, m_State = GameState::GameOver, ++wins; }
  // canRevive false: the board is dead for good; the fail dialog sells no revive.
  virtual void GameFailure(bool isNoTarget, bool canRevive) {
    m_State = GameState::GameOver, ++losses, lastCanRevive = canRevive;
  }
  virtual void ClearLimitTime() {}
  virtual void PlayAddTimeAni(int seconds) { addedSeconds += seconds; }
  virtual bool PlayerGameModeIsB() const { return groupB; }
  virtual void OnFirstSelectedCard(Card&) {}
  virtual void OnSecondSelectedCard(Card&) { m_State = GameState::Lock; }
  virtual void OnMatchCard(bool gameOver) {
    if (m_State != GameState::GameOver) m_State = GameState::Start;
  }
  virtual const PresetMap* GetGuideDataDic() const { return nullptr; }
  virtual KindCounts GetPropCardDic() const { return {}; }
  virtual KindCounts WinPropsDict() const { return {}; }
  // The chosen boosters are on the board: `placed` holds the kind of each
  // tile they turned (a booster with no tile there was not placed).
  virtual void BoostersPlaced(const std::vector<SpecialType>& placed) {}
  // World position of the goal bar's item of that kind.
  virtual glm::vec3 GetTargetPos(SpecialType kind) const { return {0.f, 4.5f, 0.f}; }
  virtual bool IsOpenHighLight() const { return false; }
  virtual bool BannerShowing() const { return false; }
  // The part of the screen the board may fill (canvas units, origin at the
  // screen's centre), or none when any is fine.
  virtual std::optional<CardConstant::Box> PlayArea() const { return std::nullopt; }
  virtual bool AutoFit() const { return true; }
  virtual int CurrentLevel() const { return 1; }
  virtual int WinStreakCount() const { return 0; }
  // The level's normal-value goal (or none) at load; its faces show the
  // goal background.
  virtual void InitCommonLevelTargetValue(const TargetData* goal) {
    targetFaces.clear();
    if (goal)
      for (const NormalTargetData& entry : goal->normal) targetFaces.push_back(entry.Value);
  }
  virtual bool IsTargetFace(int face) const {
    return std::find(targetFaces.begin(), targetFaces.end(), face) != targetFaces.end();
  }

  // --- presentation the level owns (camera, particles) ---
  virtual void PlayDieAnim(std::function<void()> done) { done(); }
  virtual void PlayEnterAnim() {}
  // The win-streak banner flies a booster onto each tile, then calls `done`;
  // later it leaves.
  virtual void FlyWinStreakProps(const std::vector<Card*>& tiles, std::function<void()> done) { done(); }
  virtual void QuitWinStreakBanner() {}
  virtual void ResetCardGroupScale(float seconds) {}
  virtual void PlayCardContentShake(float delay) {}
  virtual void ControlShuffleParticle() {}
  virtual void ControlBombParticle(bool show) {}
  // A lightning effect at a world point under `parent`, hidden until the
  // strike shows it; the caller owns it. None where the host draws none.
  virtual Node* ShowLightningParticle(Node& parent, glm::vec3 world) { return nullptr; }
  virtual void OpenCoinFly(int amount) {}

  // --- the game's services ---
  virtual void PlaySound(std::string_view name) {}
  // Starts a sound and gives what stops it early; nothing where none plays.
  virtual std::function<void()> StartSound(std::string_view name) {
    PlaySound(name);
    return nullptr;
  }
  virtual void ShowToast(std::string_view text) { lastToast = text; }
  virtual void SendEvent(std::string_view name, std::string_view param = {}) {}
  virtual void Vibrate() {}
  virtual void AddDiamond(int amount) { diamonds += amount; }
  virtual void CollectWaterDrop() {}
  virtual int GetPrefInt(std::string_view key, int fallback) const { return fallback; }
  virtual void SetPrefInt(std::string_view key, int value) {}
  virtual void SaveRemains(int remains) { savedRemains = remains; }

  // What the base host saw (for boards without a level around them).
  std::vector<int> targetFaces;
  bool groupB = false;
  int wins = 0;
  int losses = 0;
  int addedSeconds = 0;
  int diamonds = 0;
  int savedRemains = -1;
  bool lastCanRevive = true;
  std::string lastToast;

 protected:
  GameState m_State = GameState::Lock;
  bool m_IsComplete = false;
};
