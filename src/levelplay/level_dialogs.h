#pragma once
// How level play opens the dialogs it does not draw itself in the level
// scene: the fail, pause, buy-prop, shop, rating and win-streak dialogs and
// the coin fly. The dialog side installs these at start-up; until then a
// request only logs, so the level itself keeps going.
#include <functional>
#include <optional>

#include "engine/scene/node.h"
#include "framework/data/prop_type.h"

struct PanelPopResultFailData {
  int LevelId = 0;
  bool IsNoTarget = false;
  float Time = 0.f;
  bool CanShuffle = false;
  bool Difficulty = false;
  bool FirstPlayAndPassGame = false;
  // False when the board is dead for good: no revive is sold.
  bool CanRevive = true;
  // The clock ran out (else no move was left).
  bool TimeOut = false;
};

struct LevelDialogs {
  std::function<void(const PanelPopResultFailData&, bool groupB)> openFail;
  // `closed` runs when the pause dialog has closed.
  std::function<void(int level, bool hard, std::function<void()> closed)> openPause;
  std::function<void(PropType type, bool hard)> openGetProp;
  std::function<void()> openCoinShop;
  std::function<bool()> hasOpenedDialog = [] { return false; };
  // Whether the rating dialog is due at this level's start.
  std::function<bool(int level)> rateDue = [](int) { return false; };
  std::function<void(std::function<void()> closed)> openRate;
  std::function<void(std::function<void()> closed)> openWinStreak;
  // The coins of a win fly from a world point, spreading out first inside
  // `within` (the panel, in world units); `closed` runs at the end.
  std::function<void(int coins, glm::vec3 from, std::optional<Rect> within, std::function<void()> closed)>
      openRewardFly;
  // Coins a tile pays during play fly into a counter under the level's top bar.
  std::function<void(int coins)> openTileCoinFly;

  static LevelDialogs& Get() {
    static LevelDialogs dialogs;
    return dialogs;
  }
};
