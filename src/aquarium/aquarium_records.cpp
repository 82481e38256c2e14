// The saves of the aquarium's stored records, and their texts for logs.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "aquarium/core/aquarium_manager.h"
#include "framework/data/status_manager.h"

// Passes the aquarium's records to StatusManager for saving and turns the fish and reward records
// into log text. Each UpdateSelf hands over the whole record as it stands, so a caller changes the
// fields first and calls it afterwards. The two list texts are put together by one shared helper
// from the ToString of their records.
void UserFishInfoListData::UpdateSelf() const { StatusManager::SetUserFishInfoListData(*this); }
void UserCacheFishRewardListData::UpdateSelf() const { StatusManager::SetUserCacheFishRewardListData(*this); }
void FishFreeFeedData::UpdateSelf() const { StatusManager::SetFishFreeFeedData(*this); }
void ScenePosData::UpdateSelf() const { StatusManager::SetPlayerScenePosData(*this); }
void DecorationToolData::UpdateSelf() const { StatusManager::SetSceneDecorationToolData(*this); }
void FishBankData::UpdateSelf() const { StatusManager::SetDiamondBankData(*this); }

// One field a line under a heading, with times in ISO form. The last field has no line break after
// it, because ListText puts the break before each record.
std::string UserFishInfo::ToString() const {
  std::string out = "-------UserFishInfo-------\n";
  out += fmt::format("m_Id:{}\n", m_Id);
  out += fmt::format("m_FishId:{}\n", m_FishId);
  out += fmt::format("m_BuyTime:{}\n", m_BuyTime.ToIso());
  out += fmt::format("m_LastRewardTime:{}\n", m_LastRewardTime.ToIso());
  out += fmt::format("m_CacheReward:{}\n", m_CacheReward);
  out += fmt::format("m_RewardRandomCount:{}\n", m_RewardRandomCount);
  out += fmt::format("m_StopGenerateTime:{}\n", m_StopGenerateTime.ToIso());
  out += fmt::format("m_LastUpdateFeedValueTime:{}\n", m_LastUpdateFeedValueTime.ToIso());
  out += fmt::format("m_FeedValue:{}", m_FeedValue);
  return out;
}

std::string UserCacheFishReward::ToString() const {
  return fmt::format("UserCacheFishReward:[ m_FishRewardType:{} m_Count:{} m_Pos:{} ]",
                     AquariumManager::RewardTypeName(m_FishRewardType), m_Count, m_Pos);
}

namespace {
// Works for any list whose records have a ToString. Two records give the heading, a line break,
// the first text, a line break and the second text; an empty list gives the heading alone.
template <class List>
std::string ListText(std::string_view heading, const List& list) {
  std::string out(heading);
  for (const auto& record : list) out += "\n" + record.ToString();
  return out;
}
}  // namespace

std::string UserFishInfoListData::ToString() const {
  return ListText("UserFishInfoListData m_List:", m_List);
}

std::string UserCacheFishRewardListData::ToString() const {
  return ListText("UserCacheFishRewardData m_List:", m_List);
}
