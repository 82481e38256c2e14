/*
 * Counts a level's seconds and turns the share left into a warning, a bar fill and stars.
 */
#include "levelplay/level_clock.h"

#include <algorithm>

void LevelClock::Reset(int levelTime) {
  m_LevelTime = levelTime;
  m_Left = levelTime;
  m_Kept = 0;
}

void LevelClock::ChooseRatios(int levelId, bool hard) {
  if (hard)
    m_Ratios = &kStarRatioDifficulty;
  else if (levelId <= kLastEasyLevel)
    m_Ratios = &kStarRatio1_20;
  else
    m_Ratios = &kStarRatio20_Max;
}

LevelClock::Tick LevelClock::CheckA() const {
  // Tested first, because 0 would also pass the warning test below.
  if (m_Left <= 0) return Tick::TimeOut;
  return m_Left <= kWarnSeconds ? Tick::Warn : Tick::None;
}

void LevelClock::StepA() {
  if (m_Left > 0) --m_Left;
}

void LevelClock::StepB() {
  if (m_Left > 0) --m_Left;
  ++m_Kept;
}

float LevelClock::Fill() const {
  if (m_LevelTime <= 0) return 0.f;
  // Add can lift the time left above the level time; the clamp then keeps the bar full.
  return std::clamp(static_cast<float>(m_Left) / static_cast<float>(m_LevelTime), 0.f, 1.f);
}

int LevelClock::StarsFor(int left, int total, std::span<const float, 4> ratios) {
  // A level time of 0 or less leaves no time to score.
  float ratio = total > 0 ? static_cast<float>(left) / static_cast<float>(total) : 0.f;
  // With ratios 0.05, 0.3, 0.6 and 1.1, 45 of 100 seconds gives 0.45, first below 0.6, so 2 stars.
  for (int i = 0; i < 4; ++i)
    if (ratio < ratios[i]) return i;
  return 3;
}
