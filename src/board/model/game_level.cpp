/*
 * Names a level record's members to the JSON layer, makes the reduced copy of a template level,
 * and splits the packed number of a preset face. Describe and Clone list members by hand, so a new
 * one needs a line in each that should carry it.
 */
#include "board/model/game_level.h"

void GameLevel::Describe(json::Fields& f) {
  f("id", id);
  f("difficulty", difficulty);
  f("limitTime", limitTime);
  f("groupCount", groupCount);
  f("from", from);
  f("fileName", fileName);
  f("HintSize", HintSize);
  f("BombSize", BombSize);
  f("ComboSize", ComboSize);
  f("GoldFishSize", GoldFishSize);
  f("CoveredInfectionSize", CoveredInfectionSize);
  f("InfectionSize", InfectionSize);
  f("FlyCardSize", FlyCardSize);
  f("valueList", valueList);
  f("cardList", cardList);
  f("targetCardPosList", targetCardPosList);
  f("autoClearTargetPosList", autoClearTargetPosList);
  f("fixedCardPosList", fixedCardPosList);
  f("containerCardPos", containerCardPos);
  f("goodsCardPosList", goodsCardPosList);
  f("coveredCardPosList", coveredCardPosList);
  f("multiLayerCardPosList", multiLayerCardPosList);
  f("upDownCardPosList", upDownCardPosList);
  f("LimitCardTypeNum", LimitCardTypeNum);
  f("NormalSetValueList", NormalSetValueList);
  f("SetOtherTargetValueList", SetOtherTargetValueList);
}

void OldGameLevel::Describe(json::Fields& f) {
  // Describe isn't virtual: a call through a GameLevel reference leaves limit out.
  GameLevel::Describe(f);
  f("limit", limit);
}

namespace {

// Every copied entry has exactly width numbers: at width 3, [4, 2] becomes [4, 2, 0] and [4, 2, 1,
// 7] loses its 7. An absent list stays absent.
std::optional<EntryList> CopyEntries(const std::optional<EntryList>& list, size_t width) {
  if (!list) return std::nullopt;
  EntryList out;
  out.reserve(list->size());
  for (const IntList& e : *list) {
    IntList copy(width, 0);
    for (size_t i = 0; i < width && i < e.size(); ++i) copy[i] = e[i];
    out.push_back(std::move(copy));
  }
  return out;
}

}  // namespace

GameLevel GameLevel::Clone() const {
  GameLevel c;
  c.id = id;
  c.groupCount = groupCount;
  c.from = from;
  c.fileName = fileName;
  c.HintSize = HintSize;
  c.BombSize = BombSize;
  c.GoldFishSize = GoldFishSize;
  c.valueList = valueList;
  c.cardList = CopyEntries(cardList, 3);
  c.targetCardPosList = CopyEntries(targetCardPosList, 3);
  c.autoClearTargetPosList = CopyEntries(autoClearTargetPosList, 6);
  return c;
}

PresetFace DecodePresetFace(int32_t v) {
  // The test is strict: 100 stays face 100 with icon 0, while 345 gives face 34 and icon 5.
  if (v > 100) return {v / 10, v % 10};
  return {v, 0};
}
