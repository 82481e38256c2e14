#include "framework/data/player_data.h"

#include "framework/data/status_manager.h"

void PlayerData::UpdateSelf() const { StatusManager::SetUserData(*this); }
