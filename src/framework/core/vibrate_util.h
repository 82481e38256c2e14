#pragma once
// The game's vibration: one medium haptic through the device port, only while
// the player's vibration setting is on, and the device vibrator's three short
// patterns once OnInit has taken its class. A failing haptic or vibrator call
// is logged and the game goes on without it.
namespace VibrateUtil {

inline constexpr int kDefaultMilliseconds = 30;

// The length is not used: the device gives one medium-impact pulse.
void VibrateSeries(int milliseconds = kDefaultMilliseconds);

// On the phone system that has one (the desktop stands for it), takes the
// device's vibrator class; logs when there is none.
void OnInit();
// The vibrator's patterns, while the setting is on.
void VibrateClick();
void VibrateTick();
void VibrateDoubleClick();
// Whether the vibrator can vibrate; a vibrator that can't answer throws.
bool HasVibrator();

// Named pulses that only read the setting; the device has no pattern for them.
void VibratePop();
void VibratePeek();
void BlockVibratePut();
void BlockVibrateBack();
void BlockVibrateCombo();
void BlockVibrateGameOver();
void SettingClick();

}  // namespace VibrateUtil
