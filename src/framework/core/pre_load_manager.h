#pragma once
// Carries the build's flags at run time and switches the game's console
// logging. The boot scene's first manager.
#include "framework/core/game_config.h"
#include "framework/core/language_manager.h"
#include "framework/core/main_log.h"
#include "framework/core/singleton.h"

class PreLoadManager : public MonoSingleton<PreLoadManager> {
 public:
  bool product = GameConfig::Product();
  bool showLog = GameConfig::ShowLog();
  bool useTestConfig = GameConfig::UseTestConfig();
  SystemLanguage language = SystemLanguage::English;

  bool ShowLog() const { return showLog; }
  void SetShowLog(bool on) {
    showLog = on;
    ShowLogCheck();
  }

 private:
  // Hands the switch to the console logger that the game's lines go through.
  void ShowLogCheck() { MainLog::SetEnabled(showLog); }
};

// Two stored-key names that nothing reads.
namespace GameDefine {
inline constexpr const char* AppFirstOpen = "AppFirstOpen";
inline constexpr const char* AppFirstInstallVersion = "AppFirstInstallVersion";
}  // namespace GameDefine
