/*
 * Passes the whole streak record to StatusManager; callers change its fields first.
 */
#include "levelplay/count_challenges_data.h"

#include "framework/data/status_manager.h"

void CountChallengesData::UpdateSelf() const { StatusManager::SetGameCountChallengesData(*this); }
