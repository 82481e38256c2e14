#pragma once
// The level-file record: where the tiles lie and what kinds they have. The
// loader reads it, the board build turns it into a board, and the authoring
// tools write files of the same record. Faces are, as a rule, dealt at play.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

using IntList = std::vector<int32_t>;
// A list of entries, each an array of integers ([x, y, z] and the like).
using EntryList = std::vector<IntList>;

struct GameLevel {
  int32_t id = 0;
  int32_t difficulty = 1;
  int32_t limitTime = 180;
  int32_t groupCount = 0;
  int32_t from = 0;
  std::optional<std::string> fileName;
  int32_t HintSize = 0;
  int32_t BombSize = 0;
  int32_t ComboSize = 0;
  int32_t GoldFishSize = 0;
  int32_t CoveredInfectionSize = 0;
  int32_t InfectionSize = 0;
  int32_t FlyCardSize = 0;
  std::optional<IntList> valueList;
  std::optional<EntryList> cardList;
  std::optional<EntryList> targetCardPosList;
  std::optional<EntryList> autoClearTargetPosList;
  std::optional<EntryList> fixedCardPosList;
  std::optional<IntList> containerCardPos;
  std::optional<EntryList> goodsCardPosList;
  std::optional<EntryList> coveredCardPosList;
  std::optional<EntryList> multiLayerCardPosList;
  std::optional<EntryList> upDownCardPosList;
  int32_t LimitCardTypeNum = 36;
  std::optional<EntryList> NormalSetValueList;
  std::optional<EntryList> SetOtherTargetValueList;

  void Describe(json::Fields& f);

  // The copy the layout generator makes of template levels: only the layout
  // and the prop counts survive; difficulty, time and goals go back to their
  // defaults, and valueList stays shared in spirit (copied here, as a value).
  GameLevel Clone() const;
};

// The editor's record: one more member that nothing reads.
struct OldGameLevel : GameLevel {
  int32_t limit = 0;
  void Describe(json::Fields& f);
};

// A preset face as the file stores it: above 100, the face is v / 10 and the
// flower or season picture v mod 10.
struct PresetFace {
  int32_t face = 0;
  int32_t icon = 0;
};
PresetFace DecodePresetFace(int32_t v);
