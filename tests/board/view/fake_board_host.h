/*
 * Stands in for the level behind a board under test: the board asks it for state and settings, and
 * what the board reports lands in public fields for the test to read. A run begins locked and is
 * opened through SetState; a second selected tile locks it and OnMatchCard opens it again. A win
 * or loss moves it to GameOver, which OnMatchCard leaves alone. Calls that take a completion run
 * it on the spot, so no board step waits for an animation.
 */
#pragma once
// A board host for boards with no level around them: it keeps the run's
// state as the level controller does (locked while a second tile is chosen,
// started again after the pair), answers with a level's defaults, plays
// nothing and records what the board reported.
#include <algorithm>
#include <string>
#include <vector>

#include "board/view/board_host.h"

class FakeBoardHost : public BoardHost {
 public:
  GameState GetGameState() const override { return m_State; }
  void SetState(GameState state) override { m_State = state; }
  bool IsComplete() const override { return m_IsComplete; }
  void SetComplete() override { m_IsComplete = true; }
  // Counts every call, so a win reported twice shows as 2 rather than being hidden by the state
  // already set.
  void GameSuccess() override { m_IsComplete = true, m_State = GameState::GameOver, ++wins; }
  // Unlike a win, a loss leaves m_IsComplete as it was.
  void GameFailure(bool, bool canRevive) override {
    m_State = GameState::GameOver, ++losses, lastCanRevive = canRevive;
  }
  void ClearLimitTime() override {}
  void PlayAddTimeAni(int seconds) override { addedSeconds += seconds; }
  bool PlayerGameModeIsB() const override { return groupB; }
  void OnFirstSelectedCard(Card&) override {}
  void OnSecondSelectedCard(Card&) override { m_State = GameState::Lock; }
  // A match can be reported after the level has ended; without this condition it would reopen a
  // finished board.
  void OnMatchCard(bool) override {
    if (m_State != GameState::GameOver) m_State = GameState::Start;
  }
  const PresetMap* GetGuideDataDic() const override { return nullptr; }
  KindCounts GetPropCardDic() const override { return {}; }
  KindCounts WinPropsDict() const override { return {}; }
  void BoostersPlaced(const std::vector<SpecialType>&) override {}
  glm::vec3 GetTargetPos(SpecialType) const override { return {0.f, 4.5f, 0.f}; }
  bool IsOpenHighLight() const override { return false; }
  bool BannerShowing() const override { return false; }
  std::optional<CardConstant::Box> PlayArea() const override { return std::nullopt; }
  bool AutoFit() const override { return true; }
  int CurrentLevel() const override { return 1; }
  int WinStreakCount() const override { return 0; }
  // Cleared first so that faces of an earlier goal don't linger. A null goal leaves the list
  // empty, and IsTargetFace then answers false for every face.
  void InitCommonLevelTargetValue(const TargetData* goal) override {
    targetFaces.clear();
    if (goal)
      for (const NormalTargetData& entry : goal->normal) targetFaces.push_back(entry.Value);
  }
  bool IsTargetFace(int face) const override {
    return std::find(targetFaces.begin(), targetFaces.end(), face) != targetFaces.end();
  }

  // Runs done before returning, so the caller's continuation is finished before the line after its
  // call. The function must not be empty: calling an empty std::function throws.
  void PlayDieAnim(std::function<void()> done) override { done(); }
  void PlayEnterAnim() override {}
  void FlyWinStreakProps(const std::vector<Card*>&, std::function<void()> done) override { done(); }
  void QuitWinStreakBanner() override {}
  void ResetCardGroupScale(float) override {}
  void PlayCardContentShake(float) override {}
  void ControlShuffleParticle() override {}
  void ControlBombParticle(bool) override {}
  Node* ShowLightningParticle(Node&, glm::vec3) override { return nullptr; }
  void OpenCoinFly(int) override {}

  void PlaySound(std::string_view) override {}
  // Copies the text, since the view may point at a string that is gone once the call returns.
  void ShowToast(std::string_view text) override { lastToast = text; }
  void SendEvent(std::string_view, std::string_view = {}) override {}
  void Vibrate() override {}
  void AddDiamond(int amount) override { diamonds += amount; }
  void CollectWaterDrop() override {}
  // Always the fallback: SetPrefInt drops what it is given, so no test sees a setting written by
  // another.
  int GetPrefInt(std::string_view, int fallback) const override { return fallback; }
  void SetPrefInt(std::string_view, int) override {}
  void SaveRemains(int remains) override { savedRemains = remains; }

  // What the board reported.
  std::vector<int> targetFaces;
  bool groupB = false;
  int wins = 0;
  int losses = 0;
  int addedSeconds = 0;
  int diamonds = 0;
  // Starts at -1 to tell "never saved" from a saved count of 0.
  int savedRemains = -1;
  bool lastCanRevive = true;
  std::string lastToast;

 protected:
  GameState m_State = GameState::Lock;
  bool m_IsComplete = false;
};
