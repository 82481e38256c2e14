#include "framework/core/vibrate_util.h"

#include <exception>

#include "engine/core/log.h"
#include "framework/data/status_manager.h"
#include "platform/ports.h"

namespace VibrateUtil {
namespace {
void ReadSetting() { (void)StatusManager::Vibrate(); }
}  // namespace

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
