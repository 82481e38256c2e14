/*
 * Saves the record through DataManager and deletes it by key through PlayerPrefsUtil.
 */
#include "levelplay/level_temp_data.h"

#include "framework/data/data_manager.h"
#include "framework/data/player_prefs_util.h"

void LevelTempData::Save() const { DataManager::SetTempData(*this); }

void LevelTempData::Recycle() { PlayerPrefsUtil::DeleteKey(kKey); }
