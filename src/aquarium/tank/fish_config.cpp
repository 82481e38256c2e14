/*
 * Holds the fish and decoration tables and turns them into config objects on first use. Rows()
 * expands the compact rows in table order, the two item dictionaries copy those objects into maps
 * keyed by ItemID, and GetConfigDic joins both kinds under their ID with pointers into the item
 * dictionaries. The lookup functions hand out those same dictionary entries, not the elements of
 * Rows(). Each container is a function-local static, built once and const afterwards, so a
 * returned pointer stays good until the program shuts down.
 */
#include "aquarium/tank/fish_config.h"

#include <fmt/format.h>

namespace {
using S = CollectionSkill;
using L = CollectionLevel;

// The table fills these fields by position, so their order is part of the data: swapping two
// neighbours of the same type still compiles and quietly mixes up their values.
struct FishRow {
  // Becomes ItemID as it is and ID with 1000 added. It has to be unique among the fish, since the
  // dictionaries keep only the first entry for a key.
  int item;
  L level;
  int maxLevel;
  // synCount has one entry per level up to maxLevel: {10, 50} where that is 2, a single number
  // such as {60} where it is 1. synCoin has two entries in every row, even where maxLevel is 1, so
  // its size does not give the number of levels.
  std::vector<int> synCount, synCoin;
  // Five slots in a fixed order; the same skill may fill two of them, as DiamondS does for item 9.
  // A shorter list would compile too, with the remaining slots set to the enum's zero value.
  std::array<S, 5> skills;
  const char* asset;
  glm::vec3 pos;
  // The last six numbers of a row, in this order. Item 5 ends in 180, 3.5, 2, 1.5, 16, 0.4, so it
  // has turnSpeed 2 and flee 1.5, while item 1 has 1.5 and 2 there.
  float scale, baseSpeed, turnSpeed, flee, newTarget, speedDelta;
};

// The synCoin pairs shared by the rows. They must stay above kFishRows: globals in one source file
// are set up from top to bottom, and each row copies its pair at that moment. Item 23 has a pair
// of its own, {50, 2000}.
const std::vector<int> kLow{50, 200}, kMid{150, 600}, kHigh{450, 1800};

// clang-format off
const FishRow kFishRows[] = {
  {1, L::Level1, 2, {10, 50}, kLow, {S::CoinS, S::EggCoinS, S::CoinM, S::EggCoinM, S::DiamondS}, "Fish_Clown_Fish", {3, -3, -200}, 180, 2.7f, 1.5f, 2, 13, 0.4f},
  {2, L::Level1, 2, {10, 50}, kLow, {S::EggCoinS, S::CoinS, S::EggCoinM, S::CoinM, S::EggCoinL}, "Fish_Danio_Rerio", {6, -6, -200}, 180, 2.7f, 1.5f, 2, 13, 0.4f},
  {3, L::Level1, 2, {10, 50}, kLow, {S::CoinS, S::EggCoinS, S::CoinM, S::EggCoinM, S::DiamondS}, "Fish_Surgeon_Fish_Gold", {5, 2, -200}, 210, 2.7f, 1.5f, 2, 13, 0.4f},
  {5, L::Level1, 2, {10, 50}, kLow, {S::CoinS, S::EggCoinS, S::CoinM, S::EggCoinM, S::CoinL}, "Fish_Checnon_Rostratus", {17, -13, -200}, 180, 3.5f, 2, 1.5f, 16, 0.4f},
  {6, L::Level2, 1, {60}, kLow, {S::CoinS, S::EggCoinS, S::CoinM, S::EggCoinM, S::DiamondS}, "Fish_Bellows_Fish", {16, 14, -200}, 140, 1.8f, 1.5f, 2, 13, 0.4f},
  {7, L::Level1, 2, {10, 50}, kLow, {S::EggCoinS, S::CoinS, S::EggCoinM, S::CoinM, S::EggCoinL}, "Fish_Golden_Plaice", {-8, 3, -200}, 210, 2.7f, 1.5f, 2, 13, 0.4f},
  {10, L::Level1, 2, {10, 50}, kLow, {S::CoinS, S::EggCoinS, S::CoinM, S::EggCoinM, S::DiamondS}, "Fish_Herringbone_Plaice", {2, -20, -200}, 220, 2.7f, 1.5f, 2, 13, 0.4f},
  {11, L::Level1, 1, {50}, kLow, {S::CoinS, S::EggCoinS, S::CoinM, S::EggCoinM, S::CoinL}, "Fish_Mint_Angelfish", {0, 3, -200}, 240, 2.7f, 1.5f, 2, 13, 0.4f},
  {15, L::Level1, 1, {50}, kLow, {S::CoinS, S::EggCoinS, S::CoinM, S::EggCoinM, S::DiamondS}, "Fish_Queen_Angelfish", {-5, 6, -200}, 210, 2.7f, 1.5f, 2, 13, 0.4f},
  {9, L::Level2, 1, {60}, kMid, {S::CoinS, S::EggCoinS, S::DiamondS, S::EggCoinM, S::DiamondS}, "Fish_Surqeon_Fish_Blue", {38, 1, -200}, 150, 2.7f, 1.5f, 2, 13, 0.4f},
  {12, L::Level2, 1, {60}, kMid, {S::EggCoinS, S::CoinS, S::DiamondS, S::EggCoinM, S::DiamondS}, "Fish_Emperor_Angelfish", {-4, 2, -200}, 210, 2.7f, 1.5f, 2, 13, 0.4f},
  {13, L::Level2, 1, {60}, kMid, {S::CoinS, S::EggCoinS, S::DiamondS, S::EggCoinM, S::DiamondS}, "Fish_Scatophagus_Argus", {20, -8, -200}, 180, 2.7f, 1.5f, 2, 13, 0.4f},
  {4, L::Level2, 1, {60}, kMid, {S::EggCoinS, S::CoinS, S::DiamondS, S::CoinM, S::DiamondS}, "Fish_Flame_Angelfish", {15, 10, -200}, 180, 1.5f, 0.7f, 2, 24, 0.3f},
  {16, L::Level3, 1, {80}, kMid, {S::CoinS, S::EggCoinS, S::DiamondS, S::CoinM, S::DiamondS}, "Fish_Acanthurus_achilles", {20, 2, -200}, 200, 2, 1.5f, 2, 13, 0.4f},
  {17, L::Level2, 1, {60}, kMid, {S::EggCoinS, S::CoinS, S::DiamondS, S::CoinM, S::DiamondS}, "Fish_Chaetodon_Flavocoronatus", {15, -20, -200}, 200, 2.7f, 1.5f, 2, 13, 0.4f},
  {18, L::Level3, 1, {80}, kMid, {S::CoinS, S::EggCoinS, S::DiamondS, S::CoinM, S::DiamondS}, "Fish_Gramma_Loreto", {7, -4, -200}, 220, 2.7f, 1.5f, 2, 13, 0.4f},
  {8, L::Level3, 1, {80}, kHigh, {S::CoinM, S::EggCoinM, S::CoinL, S::DiamondM, S::TimeLimitedFish}, "Fish_Haliaeetus_leucocephalus", {7, 10, -200}, 220, 2.7f, 1.5f, 2, 13, 0.4f},
  {14, L::Level3, 1, {80}, kHigh, {S::EggCoinM, S::CoinM, S::DiamondM, S::CoinL, S::TimeLimitedLightning}, "Fish_Black_Beauty", {-30, -40, -200}, 200, 2.7f, 1.5f, 2, 13, 0.4f},
  {19, L::Level3, 1, {80}, kHigh, {S::DiamondS, S::EggCoinM, S::DiamondS, S::CoinM, S::TimeLimitedBomb}, "Fish_Special_Magic_Samurai", {-30, -35, -200}, 220, 2.7f, 1.5f, 2, 13, 0.4f},
  {20, L::Level4, 1, {100}, kHigh, {S::EggCoinM, S::CoinM, S::CoinL, S::DiamondM, S::WaterDrop}, "Fish_Naso_Lituratus", {-18, -12, -200}, 230, 2.4f, 1.5f, 2, 13, 0.4f},
  {21, L::Level3, 1, {80}, kHigh, {S::CoinM, S::EggCoinM, S::DiamondS, S::CoinL, S::EggCard}, "Fish_Special_Cowboy", {-17, -12, -200}, 220, 1.8f, 1.5f, 2, 13, 0.4f},
  {22, L::Level4, 1, {100}, kHigh, {S::EggCoinM, S::CoinM, S::DiamondS, S::CoinL, S::Revive}, "Fish_Ice_Cream", {0, -22, -200}, 190, 1.7f, 1.5f, 2, 13, 0.4f},
  {23, L::Level4, 1, {100}, {50, 2000}, {S::CoinM, S::DiamondS, S::CoinL, S::EggCoinM, S::DiamondL}, "Fish_Masked", {0, 0, -200}, 240, 2.2f, 1.5f, 2, 13, 0.4f},
  {24, L::Level4, 1, {100}, kHigh, {S::CoinM, S::EggCoinM, S::CoinL, S::DiamondM, S::EggOpenTime}, "Fish_Flower_Fish", {-2, -28, -200}, 260, 2.7f, 1.5f, 2, 13, 0.4f},
  {25, L::Level4, 1, {100}, kHigh, {S::CoinM, S::EggCoinM, S::CoinL, S::DiamondM, S::EggOpenTime}, "Fish_Hippocampus", {0, 0, -200}, 150, 2, 1.5f, 2, 13, 0.6f},
  {26, L::Level4, 1, {100}, kHigh, {S::CoinM, S::EggCoinM, S::CoinL, S::DiamondM, S::EggOpenTime}, "Fish_Sea_Turtle", {0, -10, -200}, 150, 1.8f, 1.2f, 2, 10, 0.8f},
};

// Filled by position like FishRow. Values that are the same for all decorations, or follow from
// the level, are not in the row but are added by MakeDecoration.
struct DecoRow {
  int item;
  L level;
  // The index starts again at 1 in each area: item 11 is area 1, index 11, and item 12 is area 2,
  // index 1. The pair forms the asset name, so changing it points the decoration at another asset.
  int area, index;
  // Only x and y; MakeDecoration sets z to 0.
  glm::vec2 pos;
  float scale;
  std::array<S, 5> skills;
};
// Skill sets shared by the decoration rows. In the table below, kA, kB and kH go with Level1, kC,
// kD and kI with Level2, and kE, kF and kG with Level3. Some differ in a single slot: kA ends in
// DiamondS where kH ends in CoinL.
constexpr std::array<S, 5> kA{S::CoinS, S::EggCoinS, S::CoinM, S::EggCoinM, S::DiamondS};
constexpr std::array<S, 5> kB{S::EggCoinS, S::CoinS, S::EggCoinM, S::CoinM, S::EggCoinL};
constexpr std::array<S, 5> kC{S::CoinS, S::EggCoinS, S::DiamondS, S::EggCoinM, S::DiamondS};
constexpr std::array<S, 5> kD{S::EggCoinS, S::CoinS, S::DiamondS, S::CoinM, S::DiamondS};
constexpr std::array<S, 5> kE{S::CoinM, S::EggCoinM, S::DiamondM, S::CoinL, S::DiamondL};
constexpr std::array<S, 5> kF{S::DiamondS, S::EggCoinM, S::DiamondM, S::CoinM, S::DiamondL};
constexpr std::array<S, 5> kG{S::EggCoinM, S::CoinM, S::DiamondM, S::EggCoinL, S::DiamondL};
constexpr std::array<S, 5> kH{S::CoinS, S::EggCoinS, S::CoinM, S::EggCoinM, S::CoinL};
constexpr std::array<S, 5> kI{S::CoinS, S::EggCoinS, S::DiamondS, S::CoinM, S::DiamondS};

// Items run from 1 to 34 without a gap. Item 12, for example, becomes ID 2012 with asset
// "Area2_Decoration_1", position (10, -139, 0), scale 0.6 and the Level1 coin list.
const DecoRow kDecoRows[] = {
  {1, L::Level1, 1, 1, {18, -143}, 0.4f, kA}, {2, L::Level1, 1, 2, {0, -162}, 2.5f, kB},
  {3, L::Level1, 1, 3, {-5, -98}, 1.8f, kA}, {4, L::Level2, 1, 4, {-23, -137}, 1.8f, kC},
  {5, L::Level3, 1, 5, {0, -140}, 1.3f, kE}, {6, L::Level2, 1, 6, {0, -118}, 1.5f, kD},
  {7, L::Level2, 1, 7, {0, -148}, 1.3f, kC}, {8, L::Level1, 1, 8, {-4, -151}, 1.4f, kA},
  {9, L::Level2, 1, 9, {5, -115}, 1.8f, kI}, {10, L::Level1, 1, 10, {0, -144}, 1.2f, kA},
  {11, L::Level3, 1, 11, {0, -152}, 1, kF}, {12, L::Level1, 2, 1, {10, -139}, 0.6f, kB},
  {13, L::Level1, 2, 2, {0, -136}, 0.9f, kA}, {14, L::Level2, 2, 3, {0, -114}, 1, kC},
  {15, L::Level2, 2, 4, {0, -124}, 1, kD}, {16, L::Level3, 2, 5, {0, -124}, 0.8f, kG},
  {17, L::Level1, 2, 6, {0, -121}, 1, kA}, {18, L::Level1, 2, 7, {0, -131}, 0.6f, kA},
  {19, L::Level1, 2, 8, {0, -88}, 1, kB}, {20, L::Level2, 2, 9, {0, -148}, 1, kC},
  {21, L::Level2, 2, 10, {0, -137}, 1, kI}, {22, L::Level3, 2, 11, {-19, -126}, 1.4f, kE},
  {23, L::Level3, 2, 12, {0, -156}, 0.7f, kF}, {24, L::Level2, 3, 1, {0, 0}, 0.5f, kC},
  {25, L::Level1, 3, 2, {0, -120}, 0.3f, kA}, {26, L::Level1, 3, 3, {0, -140}, 0.9f, kH},
  {27, L::Level1, 3, 4, {0, -130}, 1, kA}, {28, L::Level1, 3, 5, {0, -140}, 1, kB},
  {29, L::Level1, 3, 6, {18, -92}, 1.2f, kA}, {30, L::Level1, 3, 7, {0, -120}, 0.7f, kH},
  {31, L::Level2, 3, 8, {0, -106}, 1, kD}, {32, L::Level3, 3, 9, {0, -90}, 0.6f, kE},
  {33, L::Level3, 3, 10, {0, -80}, 0.8f, kG}, {34, L::Level3, 3, 11, {0, -130}, 1.2f, kF},
};
// clang-format on

std::vector<int> DecoCoins(L level) {
  // Each list has five entries, to match MaxLevel 5 and the five SynCount values set in
  // MakeDecoration; a change to the number of levels has to be made in all three.
  switch (level) {
    case L::Level2:
      return {150, 600, 1500, 4500, 12000};
    case L::Level3:
      return {450, 1800, 4500, 12000, 36000};
    // Serves Level1 and any level not named above, so a Level4 decoration would get the Level1
    // amounts.
    default:
      return {50, 200, 500, 1500, 4000};
  }
}

FishConfig MakeFish(const FishRow& r) {
  FishConfig c;
  // Item 5 gets ID 1005. The table is not sorted by item, so the ID says nothing about a row's
  // place in it.
  c.ID = 1000 + r.item, c.ItemID = r.item, c.Type = CollectionType::Fish, c.Level = r.level;
  c.MaxLevel = r.maxLevel, c.SynCount = r.synCount, c.SynCoin = r.synCoin, c.Skills = r.skills;
  c.AssetName = r.asset;
  // The text keys use the item number, "Fish_5" and "Fish_Des_5" for item 5, and not the ID.
  c.NameKey = fmt::format("Fish_{}", r.item), c.DescKey = fmt::format("Fish_Des_{}", r.item);
  c.Pos = r.pos, c.Scale = r.scale, c.BaseSpeed = r.baseSpeed, c.TurnSpeed = r.turnSpeed;
  c.FleeDuration = r.flee, c.NewTargetTime = r.newTarget, c.SpeedDelta = r.speedDelta;
  return c;
}

DecorationConfig MakeDecoration(const DecoRow& r) {
  DecorationConfig c;
  // The 2000 offset keeps decorations apart from fish in GetConfigDic, where fish 1 is 1001 and
  // decoration 1 is 2001. This holds as long as fish item numbers stay below 1001.
  c.ID = 2000 + r.item, c.ItemID = r.item, c.Type = CollectionType::Decoration, c.Level = r.level;
  c.MaxLevel = 5, c.SynCount = {5, 20, 50, 100, 250}, c.SynCoin = DecoCoins(r.level), c.Skills = r.skills;
  c.NameID = {r.area, r.index};
  // The asset is named by area and index but the text keys by item number: item 24 gives
  // "Area3_Decoration_1" and "Decoration_24".
  c.AssetName = fmt::format("Area{}_Decoration_{}", r.area, r.index);
  c.NameKey = fmt::format("Decoration_{}", r.item), c.DescKey = fmt::format("Decoration_Des_{}", r.item);
  c.Pos = {r.pos, 0.f}, c.Scale = r.scale;
  return c;
}
}  // namespace

// Fish IDs only, with the 1000 offset, and in the same order as kFishRows. A fish added to the
// table does not appear here by itself.
const std::vector<int> CollectionConfig::m_Unlocked{1001, 1002, 1003, 1005, 1006, 1007, 1010, 1011, 1015,
                                                    1009, 1012, 1013, 1004, 1016, 1017, 1018, 1008, 1014,
                                                    1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026};
// Both values occur as ItemIDs; the IDs that MakeDecoration gives start at 2001.
const std::vector<int> DecorationConfig::SpecialDecorationIDs{3, 24};

const std::vector<FishConfig>& FishConfig::Rows() {
  // Built on the first call, which must come after this file's globals are set up, because the
  // lambda reads kFishRows. C++ runs the initialiser once even when several threads make the first
  // call.
  static const std::vector<FishConfig> rows = [] {
    std::vector<FishConfig> out;
    for (const FishRow& r : kFishRows) out.push_back(MakeFish(r));
    return out;
  }();
  return rows;
}

const std::map<int, FishConfig>& FishConfig::GetFishDic() {
  static const std::map<int, FishConfig> dic = [] {
    std::map<int, FishConfig> out;
    // Copies each row, so an entry here is a different object from its twin in Rows(). emplace
    // ignores a key that is already present, so the earlier of two equal items would win.
    for (const FishConfig& c : Rows()) out.emplace(c.ItemID, c);
    return out;
  }();
  return dic;
}

const FishConfig* FishConfig::GetConfigByItemID(int itemID) {
  auto it = GetFishDic().find(itemID);
  // An unknown item gives null, which callers have to check.
  return it == GetFishDic().end() ? nullptr : &it->second;
}

const FishConfig* FishConfig::GetConfigByID(int id) {
  // Searches the rows by ID, then goes through the item dictionary so that both lookups return the
  // same object. 1009 matches the tenth row, and its ItemID 9 leads to the entry. The scan is
  // linear; GetConfig finds the same entry through a map.
  for (const FishConfig& c : Rows())
    if (c.ID == id) return GetConfigByItemID(c.ItemID);
  return nullptr;
}

const std::vector<DecorationConfig>& DecorationConfig::Rows() {
  static const std::vector<DecorationConfig> rows = [] {
    std::vector<DecorationConfig> out;
    for (const DecoRow& r : kDecoRows) out.push_back(MakeDecoration(r));
    return out;
  }();
  return rows;
}

const std::map<int, DecorationConfig>& DecorationConfig::GetDecorationDic() {
  static const std::map<int, DecorationConfig> dic = [] {
    std::map<int, DecorationConfig> out;
    // Keyed by the bare item number, which fish use as well: item 1 exists in both dictionaries,
    // so an ItemID means nothing without its kind.
    for (const DecorationConfig& c : Rows()) out.emplace(c.ItemID, c);
    return out;
  }();
  return dic;
}

const DecorationConfig* DecorationConfig::GetConfigByItemID(int itemID) {
  auto it = GetDecorationDic().find(itemID);
  return it == GetDecorationDic().end() ? nullptr : &it->second;
}

const DecorationConfig* DecorationConfig::GetConfigByID(int id) {
  // Same route as for fish: 2012 matches the row with ItemID 12, and the pointer comes from
  // GetDecorationDic. A fish ID such as 1012 matches nothing here and gives null.
  for (const DecorationConfig& c : Rows())
    if (c.ID == id) return GetConfigByItemID(c.ItemID);
  return nullptr;
}

const std::map<int, const CollectionConfig*>& CollectionConfig::GetConfigDic() {
  static const std::map<int, const CollectionConfig*> dic = [] {
    std::map<int, const CollectionConfig*> out;
    // Stores the address of the entry in the item dictionary, which the call builds if needed. A
    // std::map does not move its elements, so the pointer stays valid.
    for (const FishConfig& c : FishConfig::Rows()) out.emplace(c.ID, FishConfig::GetConfigByItemID(c.ItemID));
    for (const DecorationConfig& c : DecorationConfig::Rows())
      out.emplace(c.ID, DecorationConfig::GetConfigByItemID(c.ItemID));
    return out;
  }();
  return dic;
}

const CollectionConfig* CollectionConfig::GetConfig(int id) {
  auto it = GetConfigDic().find(id);
  // Takes the ID of either kind, 1001 or 2001, and gives null for an unknown one. The Type field
  // of the result tells a fish from a decoration.
  return it == GetConfigDic().end() ? nullptr : it->second;
}
