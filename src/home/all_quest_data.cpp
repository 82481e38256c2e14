/*
 * UpdateSelf hands the whole record to StatusManager as the current one.
 */
#include "home/all_quest_data.h"

#include "framework/data/status_manager.h"

void AllQuestData::UpdateSelf() const { StatusManager::SetCurAllQuestData(*this); }
