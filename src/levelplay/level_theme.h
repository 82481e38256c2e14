#pragma once
// A hard level's dialogs and screen wear the hard look. The level's dialogs
// and its scene switch their kit parts with this where they tell the theme
// items on screen.
#include <string>

#include "engine/ui/image.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/kit/press_look.h"

inline void ShowLevelTheme(Node& root, bool hard) {
  kit::SetTheme(root, hard ? kit::Theme::Hard : kit::Theme::Normal);
}

// The level's pause button is blue, and violet on a hard level.
inline void ShowPauseTheme(Node& button, bool hard) {
  std::string sprite(
      kit::look::ButtonSprite(hard ? kit::Style::Violet : kit::Style::Blue, button.RectSize()));
  if (Image* image = button.Get<Image>()) image->SetSprite(sprite);
  if (kit::PressLook* press = button.Get<kit::PressLook>()) {
    press->normalSprite = sprite;
    press->pressedSprite = sprite + "_pressed";
  }
}
