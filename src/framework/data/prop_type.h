#pragma once
// The item codes of the ledger, rewards and the product catalogue, and the
// two labels that every resource change carries to analytics. The values
// are stored and sent; the names are reported.
#include <string>
#include <string_view>

enum class PropType {
  None = 0,
  Coin = 1,
  Diamond = 2,
  FishBankDiamond = 3,
  LifePower = 10,
  LifePowerRefill = 11,
  LifePowerUnConsumeTime = 12,
  LifePowerExtra = 13,
  Hint = 100,
  Bomb = 101,
  Shuffle = 102,
  Frozen = 103,
  HighLight = 104,
  HintCard = 110,
  BombCard = 111,
  GoldFishCard = 113,
  LightningCard = 114,
  SwapCard = 115,
  AddTime = 116,
  Piece = 1000,
  Score = 1001,
  Active_WaterDrop = 2000,
  TaskPoints = 2001,
  LevelStar = 2002,
};

// What kind of change: e... earns, s... spends.
enum class ResourceType {
  eReward,
  eIAP,
  eExchange,
  eVideo,
  eQuest,
  eAchievement,
  eCheat,
  eSkill,
  eFish,
  eDaily,
  sExchange,
  sRevive,
  sBox,
  sCheat,
  sGame,
  sEgg,
  sPieceUp,
  sDaily,
};

// Which feature caused the change.
enum class ResourceCart {
  CompleteBox,
  UnlockPage,
  DecorationShop,
  Shop,
  PropExchange,
  QuestReward,
  AchievementReward,
  GameCheat,
  Revive,
  Complete,
  Life,
  StarBox,
  Game,
  OpenEgg,
  PieceUp,
  Home,
  BuyAchievement,
  Fish,
  WaterDropActive,
  Daily,
  LevelStarActive,
};

// The enumerator's name; a value outside the enumeration gives its number.
std::string ToName(PropType v);
std::string ToName(ResourceType v);
std::string ToName(ResourceCart v);
bool FromName(std::string_view name, PropType& out);
