// The saves of the aquarium's stored records.
#include "framework/data/status_manager.h"

void UserFishInfoListData::UpdateSelf() const { StatusManager::SetUserFishInfoListData(*this); }
void UserCacheFishRewardListData::UpdateSelf() const { StatusManager::SetUserCacheFishRewardListData(*this); }
void FishFreeFeedData::UpdateSelf() const { StatusManager::SetFishFreeFeedData(*this); }
void ScenePosData::UpdateSelf() const { StatusManager::SetPlayerScenePosData(*this); }
void DecorationToolData::UpdateSelf() const { StatusManager::SetSceneDecorationToolData(*this); }
void FishBankData::UpdateSelf() const { StatusManager::SetDiamondBankData(*this); }
