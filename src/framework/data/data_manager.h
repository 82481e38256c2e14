#pragma once
// The game's built-in data: the level loader, the product catalogue, the coin
// price of each prop, tuning constants and the saved in-level state record.
// Level files are read from the packed assets, with an overlay folder (tests,
// the driver) looked at first.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/data/iap_template.h"
#include "framework/data/prop_type.h"
#include "levelplay/level_temp_data.h"

class DataManager {
 public:
  static constexpr int BuyPropsMinCount = 3;
  static constexpr int GoldFishCardCount = 10;
  static constexpr int HintCardCount = 4;
  static constexpr int SwapCardCount = 4;
  static constexpr int BmobCardCount = 2;
  static constexpr int LightningCardCount = 2;
  static constexpr int AddTimeCardCount = 2;
  static constexpr int AddTimeCount = 10;
  static constexpr int FrozeTimeCount = 20;
  static constexpr int ReviveDiamond = 200;
  static constexpr int WaterDropUnlockLevel = 12;
  static constexpr int LifeNeedCoinNum = 100;
  static constexpr int ClickCoverMaxNum = 3;
  static constexpr int TaskUnlockLevel = 0;
  static constexpr int NewPlayerGiftUnlock = 10;
  static constexpr int WinStreakMax = 3;
  static constexpr int LevelUnlockLevel = 2;

  // The remote value "lumbrel_player_have_fail_group"; 2 reads the "Release"
  // set alone. The start-up installs the remote configuration's reader; a
  // level read before that is a fault of the start-up and throws.
  static inline std::function<int()> failGroup;

  // A level file's text, for the clamped id, from the set the group picks
  // (a level missing from "Release_A" comes from "Release"). Nothing when
  // the file is missing from "Release" too; the log says which.
  struct LevelText {
    int id = 0;
    std::string path;
    std::string text;
  };
  static std::optional<LevelText> LoadReleaseLevelText(int id);

  // The level record (any record with an `id` member, the level-file
  // record in practice). Nothing, with a log line, when the file is missing
  // or its text is not a readable record; the id is the clamped one.
  template <class Level>
  static std::optional<Level> GetReleaseLevel(int id) {
    std::optional<LevelText> file = LoadReleaseLevelText(id);
    if (!file) return std::nullopt;
    std::string error;
    std::optional<Level> level = json::Read<Level>(file->text, &error);
    if (!level) {
      logging::Error("level {} can't be read from {}: {}", file->id, file->path, error);
      return std::nullopt;
    }
    level->id = file->id;
    return level;
  }

  // The catalogue in its fixed order, built once.
  using IapTemplates = std::vector<std::pair<std::string, std::shared_ptr<IapTemplate>>>;
  static const IapTemplates& GetIapTemplates();
  // The entry whose product id is `productId`; an empty id is never found.
  static std::shared_ptr<IapTemplate> FindByProductId(const std::string& productId);
  // The list price of a product as the catalogue writes it; 0 for an unknown
  // or empty id.
  static double GetPrice(const std::string& productId);

  static const std::vector<std::pair<PropType, int>>& DiamondToPropInfo();
  static int PropPrice(PropType type);

  // The running level's stored state; a missing or unreadable value reads as
  // a fresh record.
  static std::shared_ptr<LevelTempData> TempData();
  static void SetTempData(const LevelTempData& data);
};
