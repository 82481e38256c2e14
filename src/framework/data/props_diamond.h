#pragma once
// What one of each prop costs in coins. The price list by prop type is built
// from these; `CombTenCard` has no prop type of its own.
struct PropsDiamond {
  static constexpr int BombCard = 100;
  static constexpr int AddTime = 150;
  static constexpr int LightningCard = 200;
  static constexpr int HighLight = 30;
  static constexpr int Hint = 50;
  static constexpr int Froze = 100;
  static constexpr int Shuffle = 150;
  static constexpr int Bomb = 10;
  static constexpr int CombTenCard = 10;
  static constexpr int HintCard = 10;
  static constexpr int GoldFishCard = 10;
  static constexpr int SwapCard = 10;
};
