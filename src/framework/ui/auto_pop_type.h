#pragma once
// The kinds of automatic pop-ups on the home screen; a lower value shows
// first.
enum class AutoPopType {
  None = 0,
  NewPlayPackage = 1,
  NoAdsPackage = 2,
  WaterDropUnlock = 3,
  WaterDropAddAni = 4,
  LevelGetStarAni = 5,
  Daily = 6,
  Turtle = 7,
};
