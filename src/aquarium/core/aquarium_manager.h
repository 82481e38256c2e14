#pragma once
// Owner of the aquarium's data: the fish and background tables, the one
// live list of owned fish (others read it and change its records in place,
// then store it), the six default fish, the background unlock rules and the
// reward kind to prop mapping. A persistent singleton, set up on first use.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "aquarium/core/new_fish_config.h"
#include "aquarium/user_fish_info_list_data.h"
#include "framework/core/singleton.h"
#include "framework/data/prop_type.h"

class FishModel;
class Node;

class AquariumManager : public MonoSingleton<AquariumManager> {
 public:
  static constexpr int FISH_LAYER = -1000;
  static constexpr int DEFAULT_BG_ID = 0;
  static constexpr int MAX_BUY_FISH = 1;
  static constexpr float FISH_SCALE = 0.8f;
  static constexpr int TURTLE_ID = 26;
  static inline const std::vector<int> m_FishIdDefaultList{14, 19, 20, 21, 22, 24};

  const NewFishConfig* GetFishConfig(int id) const;
  const NewBgConfig* GetBgConfig(int id) const;
  const std::vector<NewFishConfig>& GetFishConfigList() const { return m_FishConfigList; }
  const std::vector<NewBgConfig>& GetBgConfigList() const { return m_BgConfigList; }

  bool IsBgLock(int id) const;
  bool IsNewUnlockBg(const NewBgConfig& bgConfig) const;
  std::vector<int> GetNewUnlockBGList() const;
  void AddShowedUnlockBg(const NewBgConfig& bgConfig);
  const NewBgConfig* GetNewUnlockBgConfig(int level) const;

  UserFishInfo* GetUserFishInfo(int id);
  UserFishInfoListData& GetUserFishInfoListData() { return *m_CacheUserFishInfoListData; }
  void SetUserFishInfoListData(std::shared_ptr<UserFishInfoListData> data);

  static bool TryGetPropType(FishRewardType rewardType, PropType& propType);
  static int CreateInfoId(const std::vector<UserFishInfo>& list);
  static std::string_view RewardTypeName(FishRewardType type);

  // A fish of the catalogue as a still or swimming model for a list in the
  // interface: under `content`, at the row's place and size times
  // `rateScale`, turned to show its side. A locked fish is grey and still;
  // `isInMask` lets the list's mask clip it. None when the item has no model.
  FishModel* LoadFishModel(Node& content, int itemID, bool isInMask, bool unlock, float rateScale,
                           bool isShowAnim);
  // Removes every model (every child) of a list's container.
  static void DestroyFish(Node& content);

  // Tables from text, for start-up and tests; rows that don't parse are
  // logged and left out.
  void LoadFishTable(std::string_view text);
  void LoadBgTable(std::string_view text);

  // The owned-fish list that everyone reads and changes in place.
  std::shared_ptr<UserFishInfoListData> m_CacheUserFishInfoListData =
      std::make_shared<UserFishInfoListData>();
  bool m_ShowUnLockDialog = false;

 protected:
  void OnInit() override;

 private:
  void TakeStoredList();
  void AddDefaultFish();

  std::vector<NewFishConfig> m_FishConfigList;
  std::map<int, size_t> m_FishConfigDict;
  std::vector<NewBgConfig> m_BgConfigList;
  std::map<int, size_t> m_BgConfigDict;
};
