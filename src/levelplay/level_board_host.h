/*
 * Declares the level's side of the BoardHost interface, which lets board code run a level without
 * naming the controller, camera or services behind it. Queries are const and return a value, while
 * reports and animation requests return nothing or hand back something to act on later. The
 * instance holds no level state of its own, only the reference it forwards through.
 */
#pragma once
// The level around the board: hands the board's questions and reports to the
// level controller, its camera and the game's services. The level scene's
// template makes one for its controller and gives it to the board.
#include "board/view/board_host.h"
#include "engine/core/ref.h"

// Declared only, so including this header does not pull in the controller's; code that calls
// through the reference includes that itself.
class GameController;

class LevelBoardHost : public BoardHost {
 public:
  explicit LevelBoardHost(GameController& controller);

  GameState GetGameState() const override;
  void SetState(GameState state) override;
  bool IsComplete() const override;
  void SetComplete() override;
  void GameSuccess() override;
  void GameFailure(bool isNoTarget, bool canRevive) override;
  void ClearLimitTime() override;
  void PlayAddTimeAni(int seconds) override;
  bool PlayerGameModeIsB() const override;
  void OnFirstSelectedCard(Card& card) override;
  void OnSecondSelectedCard(Card& card) override;
  void OnMatchCard(bool gameOver) override;
  // This host has no preset guide data, so the answer is a fixed null that callers must test for.
  const PresetMap* GetGuideDataDic() const override { return nullptr; }
  KindCounts GetPropCardDic() const override;
  KindCounts WinPropsDict() const override;
  void BoostersPlaced(const std::vector<SpecialType>& placed) override;
  glm::vec3 GetTargetPos(SpecialType kind) const override;
  bool IsOpenHighLight() const override;
  bool BannerShowing() const override;
  std::optional<CardConstant::Box> PlayArea() const override;
  bool AutoFit() const override;
  int CurrentLevel() const override;
  int WinStreakCount() const override;
  void InitCommonLevelTargetValue(const TargetData* goal) override;
  bool IsTargetFace(int face) const override;

  void PlayDieAnim(std::function<void()> done) override;
  void PlayEnterAnim() override;
  void FlyWinStreakProps(const std::vector<Card*>& tiles, std::function<void()> done) override;
  void QuitWinStreakBanner() override;
  void ResetCardGroupScale(float seconds) override;
  void PlayCardContentShake(float delay) override;
  void ControlShuffleParticle() override;
  void ControlBombParticle(bool show) override;
  Node* ShowLightningParticle(Node& parent, glm::vec3 world) override;
  void OpenCoinFly(int amount) override;

  void PlaySound(std::string_view name) override;
  std::function<void()> StartSound(std::string_view name) override;
  void HoldBarsOverDeal(bool over) override;
  void Vibrate() override;
  void ShowToast(std::string_view text) override;
  // Default arguments follow the static type of the call, so this default applies to calls made
  // through LevelBoardHost, not through the base.
  void SendEvent(std::string_view name, std::string_view param = {}) override;
  void AddDiamond(int amount) override;
  void CollectWaterDrop() override;
  int GetPrefInt(std::string_view key, int fallback) const override;
  void SetPrefInt(std::string_view key, int value) override;
  void SaveRemains(int remains) override;

  // The tutorial locks and frees tiles through the board's registry.
  static void InstallGuideBoard();

 private:
  // A Ref and not a plain reference, so it can be empty; test it before each use.
  Ref<GameController> m_Controller;
};
