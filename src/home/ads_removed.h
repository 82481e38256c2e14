#pragma once
// Whether the player has bought the removal of ads: the boot's answer, or
// the saved game's before the boot is up.
#include "engine/store/prefs.h"
#include "framework/startup/enter_manager.h"

inline bool AdsRemoved() {
  if (EnterManager::CheckInstance()) return EnterManager::Instance().IsRemoveAd();
  return Prefs::Shared().GetInt(EnterManager::kRemoveAdKey, 0) == 1;
}
