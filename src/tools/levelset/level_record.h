#pragma once
// The level-file record as the level set writes it. Members and their order are
// the file format's; a member left at its default is not written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace levelset {

using IntList = std::vector<int32_t>;
using EntryList = std::vector<IntList>;

struct LevelRecord {
  int32_t id = 0;
  int32_t difficulty = 1;
  int32_t limitTime = 180;
  int32_t HintSize = 0;
  int32_t BombSize = 0;
  int32_t GoldFishSize = 0;
  int32_t FlyCardSize = 0;
  std::optional<IntList> valueList;
  std::optional<EntryList> cardList;
  std::optional<EntryList> targetCardPosList;
  std::optional<EntryList> autoClearTargetPosList;
  std::optional<IntList> containerCardPos;
  std::optional<EntryList> goodsCardPosList;
  std::optional<EntryList> multiLayerCardPosList;
  std::optional<EntryList> upDownCardPosList;
  int32_t LimitCardTypeNum = 36;
  std::optional<EntryList> NormalSetValueList;
  std::optional<EntryList> SetOtherTargetValueList;
};

// One line of JSON, members in the record's order, defaults and empty lists left out.
std::string WriteCompact(const LevelRecord& level);

}  // namespace levelset
