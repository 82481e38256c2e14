/*
 * Sends vibration to the device by two routes: the patterns run a method of the vibrator object
 * stored by OnInit, while VibrateSeries goes straight to the device port. Both check the player's
 * setting first and turn a standard exception into a log line. Until OnInit has stored an object,
 * a pattern call ends in that log line.
 */
#include "framework/core/vibrate_util.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/data/status_manager.h"
#include "platform/ports.h"

namespace VibrateUtil {
namespace {
void ReadSetting() { (void)StatusManager::Vibrate(); }

// The device's vibrator class, once OnInit has taken it.
std::shared_ptr<platform::MyVibrator> m_MyVibratorClass;

// Throwing gives Call a single failure path for a missing vibrator and a failing one. HasVibrator
// has no catch, so there the exception reaches the caller.
platform::MyVibrator& Vibrator() {
  if (!m_MyVibratorClass) throw std::runtime_error("no vibrator class");
  return *m_MyVibratorClass;
}

void Call(void (platform::MyVibrator::*pattern)()) {
  if (!StatusManager::Vibrate()) return;
  try {
    (Vibrator().*pattern)();
  } catch (const std::exception& e) {
    logging::Info("dv error:{}", e.what());
  }
}
}  // namespace

void OnInit() {
  platform::DevicePort& device = *platform::Ports::Get().device;
  if (device.RuntimePlatform() != "Android") return;
  m_MyVibratorClass = device.VibratorClass();
  if (!m_MyVibratorClass) logging::Info("dv m_MyVibratorClass == null");
}

void VibrateClick() { Call(&platform::MyVibrator::VibrateClick); }
void VibrateTick() { Call(&platform::MyVibrator::VibrateTick); }
void VibrateDoubleClick() { Call(&platform::MyVibrator::VibrateDoubleClick); }
bool HasVibrator() { return Vibrator().VibrateSupported(); }

void VibrateSeries(int /*milliseconds*/) {
  if (!StatusManager::Vibrate()) return;
  try {
    platform::Ports::Get().device->Haptic();
  } catch (const std::exception& e) {
    logging::Info("dv error:{}", e.what());
  }
}

void VibratePop() { ReadSetting(); }
void VibratePeek() { ReadSetting(); }
void BlockVibratePut() { ReadSetting(); }
void BlockVibrateBack() { ReadSetting(); }
void BlockVibrateCombo() { ReadSetting(); }
void BlockVibrateGameOver() { ReadSetting(); }
void SettingClick() { ReadSetting(); }

}  // namespace VibrateUtil
