#pragma once
// The game's vibration: one medium haptic through the device port, only while
// the player's vibration setting is on. A failing haptic is logged and the
// game goes on without it. Stateless.
namespace VibrateUtil {

inline constexpr int kDefaultMilliseconds = 30;

// The length is not used: the device gives one medium-impact pulse.
void VibrateSeries(int milliseconds = kDefaultMilliseconds);

// Named pulses that only read the setting; the device has no pattern for them.
void VibratePop();
void VibratePeek();
void BlockVibratePut();
void BlockVibrateBack();
void BlockVibrateCombo();
void BlockVibrateGameOver();
void SettingClick();

}  // namespace VibrateUtil
