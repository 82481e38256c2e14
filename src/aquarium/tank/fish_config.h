#pragma once
// The built-in catalogues of collectable fish and decorations. Rows are
// written into the program and built into dictionaries on first use; the
// tank reads a fish kind's template name and swimming tuning from here.
// Callers get shared rows and must not change them.
#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

enum class CollectionType { Fish = 0, Decoration = 1 };
enum class CollectionLevel { Level1 = 1, Level2 = 2, Level3 = 3, Level4 = 4 };
enum class CollectionStatus { None = 0, Locked = 1, Unlocked = 2, Collected = 3 };
enum class CollectionSkill {
  CoinS,
  CoinM,
  CoinL,
  EggCoinS,
  EggCoinM,
  EggCoinL,
  DiamondS,
  DiamondM,
  DiamondL,
  WaterDrop,
  Revive,
  EggOpenTime,
  EggCard,
  TimeLimitedBomb,
  TimeLimitedLightning,
  TimeLimitedFish,
  FishBank,
};

struct CollectionConfig {
  int ID = 0;
  int ItemID = 0;
  CollectionType Type = CollectionType::Fish;
  CollectionLevel Level = CollectionLevel::Level1;
  int MaxLevel = 1;
  std::vector<int> SynCount;
  std::vector<int> SynCoin;
  std::array<CollectionSkill, 5> Skills{};
  std::string AssetName;
  std::string NameKey;
  std::string DescKey;

  // Every id of the whole catalogue, fish first, then decorations.
  static const std::map<int, const CollectionConfig*>& GetConfigDic();
  static const CollectionConfig* GetConfig(int id);
  // The fish ids in the fish catalogue's row order.
  static const std::vector<int> m_Unlocked;
};

struct FishConfig : CollectionConfig {
  static constexpr const char* Fish_Tag = "Fish";
  static constexpr const char* Fish_Ani_Swim = "Swim";

  glm::vec3 Pos{0.f};
  float Scale = 1.f;
  float BaseSpeed = 0.f;
  float TurnSpeed = 0.f;
  float FleeDuration = 0.f;
  float NewTargetTime = 0.f;
  float SpeedDelta = 0.f;

  // ItemID to row, in row order.
  static const std::map<int, FishConfig>& GetFishDic();
  static const FishConfig* GetConfigByItemID(int itemID);
  static const FishConfig* GetConfigByID(int id);
  static const std::vector<FishConfig>& Rows();
};

struct DecorationConfig : CollectionConfig {
  static constexpr const char* EnterAniName = "ruchang";
  static constexpr const char* TouchAniName = "dianji";
  static constexpr const char* LoopAniName = "daiji";
  static constexpr const char* UIShowAniName = "zhanshi";
  static const std::vector<int> SpecialDecorationIDs;

  glm::ivec2 NameID{0};
  bool IsStatic = true;
  glm::vec3 Pos{0.f};
  float Scale = 1.f;

  static const std::map<int, DecorationConfig>& GetDecorationDic();
  static const DecorationConfig* GetConfigByItemID(int itemID);
  static const DecorationConfig* GetConfigByID(int id);
  static const std::vector<DecorationConfig>& Rows();
};

// One collected item and the level that unlocks it; ordered by level, then id.
struct CollectionData {
  int ID = 0;
  int UnlockLevel = 0;
  bool operator<(const CollectionData& o) const {
    return UnlockLevel != o.UnlockLevel ? UnlockLevel < o.UnlockLevel : ID < o.ID;
  }
};
