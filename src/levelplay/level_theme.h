#pragma once
// A hard level's dialogs and screen wear the hard look. The level's dialogs
// and its scene switch their kit parts with this where they tell the theme
// items on screen.
#include "framework/ui/kit/kit.h"

inline void ShowLevelTheme(Node& root, bool hard) {
  kit::SetTheme(root, hard ? kit::Theme::Hard : kit::Theme::Normal);
}
