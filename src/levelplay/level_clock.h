#pragma once
// The limit timer's arithmetic, apart from the scene: the seconds left, the
// count-up of player group B, the stars of a win and the one rule that says
// when the timer may run. GameController owns one per level and drives it
// once a second from its timer routine.
#include <span>

struct LimitTimerHolds {
  bool started = false;      // the level's start presentation has ended
  bool paused = false;       // a pause or quit dialog hides the level
  bool frozen = false;       // the freeze power-up holds the clock
  bool guided = false;       // a tutorial step holds the clock
  bool over = false;         // the run has ended
  bool waitingRate = false;  // the rating dialog of the level start is open
  bool underForm = false;    // a consent form covers the level
  int addTimeAnis = 0;       // add-time animations still counting up

  bool MayRun() const {
    return started && !paused && !frozen && !guided && !over && !waitingRate && !underForm &&
           addTimeAnis == 0;
  }
};

class LevelClock {
 public:
  static constexpr int kWarnSeconds = 30;
  static constexpr float kStarRatio1_20[4] = {0.05f, 0.3f, 0.6f, 1.1f};
  static constexpr float kStarRatio20_Max[4] = {0.05f, 0.3f, 0.5f, 1.1f};
  static constexpr float kStarRatioDifficulty[4] = {0.05f, 0.2f, 0.5f, 1.1f};
  static constexpr int kLastEasyLevel = 20;

  enum class Tick { None, Warn, TimeOut };

  void Reset(int levelTime);
  void Add(int seconds) { m_Left += seconds; }
  void ChooseRatios(int levelId, bool hard);

  // Group A, before the wait of each second: the time-out (at 0 or below),
  // the warning (30 s or less), or nothing.
  Tick CheckA() const;
  // Group A, after the wait: one second off, never below 0.
  void StepA();
  // Group B, after the wait: the bar falls, the count-up grows.
  void StepB();

  int Left() const { return m_Left; }
  int Kept() const { return m_Kept; }
  int LevelTime() const { return m_LevelTime; }
  // The bar's fill, limited to 0..1.
  float Fill() const;
  std::span<const float, 4> Ratios() const { return *m_Ratios; }
  // Lit star i: the fill reaches threshold i.
  bool StarLit(int i) const { return Fill() >= (*m_Ratios)[i]; }
  int Stars() const { return StarsFor(m_Left, m_LevelTime, *m_Ratios); }
  // The index of the first threshold the ratio of time left is below; 3 at
  // or above the last.
  static int StarsFor(int left, int total, std::span<const float, 4> ratios);

 private:
  int m_LevelTime = 0;
  int m_Left = 0;
  int m_Kept = 0;
  const float (*m_Ratios)[4] = &kStarRatio1_20;
};
