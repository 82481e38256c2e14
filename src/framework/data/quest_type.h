#pragma once
// The kinds of quest progress that the game reports to the quest layer. A
// plain enumeration, so that live code can name what it reports without
// seeing the switched-off layer itself.

enum class QuestType {
  MainLevelPass = 0,
  HardLevelPass = 1,
  DayComplete = 2,
  Complete4 = 3,
  CardPair = 4,
  OpenEgg = 5,
  UseProp = 6,
  Purchase = 7,
  ExchangeGetLife = 8,
  EnterAppDays = 9,
  GetFish = 10,
  FishLevelUp = 11,
  UserLevel = 12,
  EggGetPiece = 13,
  ConsumeDiamond = 14,
  Revive = 15,
  UnlockScene = 16,
  GetLevel3Fish = 17,
};
