#pragma once
// What the board asks of the level that hosts it: the play state, the clock,
// win and loss, the goal bar, the camera and the game's services (sound,
// toasts, analytics, preferences). The level controller installs its host
// (levelplay/level_board_host.h) when it builds the level; the board tests
// give it a fake that keeps the level's state and plays nothing.
#include <functional>
#include <glm/vec3.hpp>
#include <optional>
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
  virtual GameState GetGameState() const = 0;
  virtual void SetState(GameState state) = 0;
  virtual bool IsComplete() const = 0;
  virtual void SetComplete() = 0;
  virtual void GameSuccess() = 0;
  // canRevive false: the board is dead for good; the fail dialog sells no revive.
  virtual void GameFailure(bool isNoTarget, bool canRevive) = 0;
  virtual void ClearLimitTime() = 0;
  virtual void PlayAddTimeAni(int seconds) = 0;
  virtual bool PlayerGameModeIsB() const = 0;
  // The level locks the board while a second tile is chosen and frees it
  // once the pair is taken, unless the level is over.
  virtual void OnFirstSelectedCard(Card& card) = 0;
  virtual void OnSecondSelectedCard(Card& card) = 0;
  virtual void OnMatchCard(bool gameOver) = 0;
  // Extra preset faces for the tutorial's board, or none.
  virtual const PresetMap* GetGuideDataDic() const = 0;
  virtual KindCounts GetPropCardDic() const = 0;
  virtual KindCounts WinPropsDict() const = 0;
  // The chosen boosters are on the board: `placed` holds the kind of each
  // tile they turned (a booster with no tile there was not placed).
  virtual void BoostersPlaced(const std::vector<SpecialType>& placed) = 0;
  // World position of the goal bar's item of that kind.
  virtual glm::vec3 GetTargetPos(SpecialType kind) const = 0;
  virtual bool IsOpenHighLight() const = 0;
  virtual bool BannerShowing() const = 0;
  // The part of the screen the board may fill (canvas units, origin at the
  // screen's centre), or none when any is fine.
  virtual std::optional<CardConstant::Box> PlayArea() const = 0;
  virtual bool AutoFit() const = 0;
  virtual int CurrentLevel() const = 0;
  virtual int WinStreakCount() const = 0;
  // The level's normal-value goal (or none) at load; its faces show the
  // goal background.
  virtual void InitCommonLevelTargetValue(const TargetData* goal) = 0;
  virtual bool IsTargetFace(int face) const = 0;

  // --- presentation the level owns (camera, particles) ---
  virtual void PlayDieAnim(std::function<void()> done) = 0;
  virtual void PlayEnterAnim() = 0;
  // The win-streak banner flies a booster onto each tile, then calls `done`;
  // later it leaves.
  virtual void FlyWinStreakProps(const std::vector<Card*>& tiles, std::function<void()> done) = 0;
  virtual void QuitWinStreakBanner() = 0;
  virtual void ResetCardGroupScale(float seconds) = 0;
  virtual void PlayCardContentShake(float delay) = 0;
  virtual void ControlShuffleParticle() = 0;
  virtual void ControlBombParticle(bool show) = 0;
  // A lightning effect at a world point under `parent`, hidden until the
  // strike shows it; the caller owns it. None where the host draws none.
  virtual Node* ShowLightningParticle(Node& parent, glm::vec3 world) = 0;
  virtual void OpenCoinFly(int amount) = 0;

  // --- the game's services ---
  virtual void PlaySound(std::string_view name) = 0;
  // The level's bars draw over the board while tiles fall onto it (true),
  // in their place again after (false).
  virtual void HoldBarsOverDeal(bool /*over*/) {}
  // Starts a sound and gives what stops it early; nothing where none plays.
  virtual std::function<void()> StartSound(std::string_view name) {
    PlaySound(name);
    return nullptr;
  }
  virtual void ShowToast(std::string_view text) = 0;
  virtual void SendEvent(std::string_view name, std::string_view param = {}) = 0;
  virtual void Vibrate() = 0;
  virtual void AddDiamond(int amount) = 0;
  virtual void CollectWaterDrop() = 0;
  virtual int GetPrefInt(std::string_view key, int fallback) const = 0;
  virtual void SetPrefInt(std::string_view key, int value) = 0;
  virtual void SaveRemains(int remains) = 0;
};
