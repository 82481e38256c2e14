#pragma once
// Where the home screen's top bar puts its counters, in canvas units from
// the top centre; dialogs that bring their own counter put it in the same
// place, so coins land where the player expects them.
inline constexpr float kTopBarY = -100.f;
inline constexpr float kLifeCounterX = -330.f;
inline constexpr float kCoinCounterX = 130.f;
inline constexpr float kSettingsX = 445.f;
// The side columns of entries: the first row's height and the step down.
inline constexpr float kFirstEntryY = -430.f;
inline constexpr float kEntryStep = 205.f;
