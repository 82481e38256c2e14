/*
 * Reads one level file, checks it against its ranking row and writes it under its new number,
 * giving back the level or nullopt. FormatGameLevel counts the tiles first, then lets
 * CheckElevators, CheckGoals and SetProps change the level in place, and has LevelValidator judge
 * the outcome. Nothing is written before all of these pass, so a refused level leaves a file
 * already at the destination as it was. Failures go to showError, while misplaced or repeated
 * entries are only logged.
 */
#include "tools/ranking/format_game_level.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "board/model/level_validator.h"
#include "engine/core/log.h"
#include "framework/data/json_util.h"
#include "tools/base/tool_files.h"

namespace tools {

namespace {

constexpr int kPlainTiles = 144;
constexpr int kPropLogLow = 145;
constexpr int kPropLogHigh = 148;
constexpr int kFullPropsFrom = 10;
constexpr int kSmallExcess = 3;
constexpr int kGoldFishAbove = 148;

struct GoalCheck {
  const char* keyword;
  const char* missing;
  const char* misplaced;
  const char* repeated;  // null: not checked
};

int Count(const std::optional<EntryList>& list) { return list ? static_cast<int>(list->size()) : 0; }

// An entry with fewer than three numbers matches nothing, so CheckEntries logs it as standing on
// no tile. Numbers after the third are ignored.
bool SameCell(const IntList& a, const IntList& b) {
  return a.size() >= 3 && b.size() >= 3 && a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

bool OnTile(const GameLevel& level, const IntList& p) {
  if (!level.cardList) return false;
  return std::any_of(level.cardList->begin(), level.cardList->end(),
                     [&](const IntList& c) { return SameCell(c, p); });
}

// Logs entries off the board and entries repeated; false when the list is empty.
bool CheckEntries(const GameLevel& level, const EntryList& list, const GoalCheck& check) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (!OnTile(level, list[i])) logging::Error("{}{}", check.misplaced, level.id);
    if (!check.repeated) continue;
    // Only earlier entries are compared and the break stops at the first match, so three equal
    // entries log two repeats.
    for (size_t j = 0; j < i; ++j)
      if (SameCell(list[i], list[j])) {
        logging::Error("{}{}", check.repeated, level.id);
        break;
      }
  }
  return !list.empty();
}

bool CheckGoals(GameLevel& level, const RankLevel& row, const ShowErrorFn& showError) {
  struct Entry {
    GoalCheck check;
    std::optional<EntryList>* list;
  };
  // The single container cell is wrapped as a one-entry list so that it runs through the same
  // check as the others. It must outlive entries, which keeps its address.
  std::optional<EntryList> container;
  if (level.containerCardPos) container = EntryList{*level.containerCardPos};
  const Entry entries[] = {
      {{"贝壳", "贝壳不足", "贝壳块位置不存在 ：", "贝壳块位置重复 ："}, &level.autoClearTargetPosList},
      {{"琥珀", "琥珀不足", "琥珀块位置不存在 ：", "琥珀块位置重复 ："}, &level.targetCardPosList},
      {{"鱼塘", "鱼缸不足", "鱼块块位置不存在 ：", nullptr}, &container},
      {{"鱼塘", "鱼缸里的鱼不足", "鱼缸的鱼位置不存在 ：", "鱼缸的鱼位置重复 ："}, &level.goodsCardPosList},
      {{"多层", "多层块不足", "多层块位置不存在 ：", "多层块位置重复 ："}, &level.multiLayerCardPosList},
      {{"树叶", "树叶不足", "树叶块位置不存在 ：", "树叶块位置重复 ："}, &level.coveredCardPosList},
  };
  // Every keyword found in the goal text counts, and 鱼塘 stands in two rows, so it asks for both
  // the container and its fish. The first list that is missing or empty ends the check.
  for (const Entry& e : entries) {
    if (row.goal.find(e.check.keyword) == std::string::npos) continue;
    if (!*e.list || !CheckEntries(level, **e.list, e.check)) {
      showError(e.check.missing);
      return false;
    }
  }
  if (row.goal.find("河豚") != std::string::npos) level.FlyCardSize = row.num;
  return true;
}

bool CheckElevators(GameLevel& level, const ShowErrorFn& showError) {
  if (Count(level.upDownCardPosList) == 0) {
    showError("升降块不足");
    return false;
  }
  EntryList& list = *level.upDownCardPosList;
  // The third number is cleared before the check, so entries are matched against tiles of layer 0,
  // and two entries that differed only there now count as repeated. The zeros stay in the shipped
  // level.
  for (IntList& e : list)
    if (e.size() >= 3) e[2] = 0;
  CheckEntries(level, list, {"", "", "升降块位置不存在 ：", "升降块位置重复 ："});
  return true;
}

// Settles the prop counts from the surplus over 144. With prop, n = 156 gives HintSize 4 and
// GoldFishSize 8, and n = 150 gives GoldFishSize 6 alone. Without it, n = 150 gives 2 of each. A
// field that a branch does not set keeps the value read from the file.
void SetProps(GameLevel& level, int n, bool prop) {
  int e = n - kPlainTiles;
  if (prop) {
    if (e >= kFullPropsFrom) {
      level.HintSize = 4;
      level.GoldFishSize = e - 4;
    } else {
      level.HintSize = level.BombSize = 0;
      level.GoldFishSize = e;
    }
    return;
  }
  if (e >= kSmallExcess) {
    level.HintSize = level.BombSize = 2;
  } else if (e >= 1) {
    level.HintSize = 2;
  }
  level.GoldFishSize = std::max(0, n - kGoldFishAbove);
}

// CompactLevelJson has no test for an empty list, so the reset is what keeps one out of the
// written file.
void DropEmpty(std::optional<EntryList>& list) {
  if (list && list->empty()) list.reset();
}

}  // namespace

std::string CompactLevelJson(const GameLevel& level) {
  json::Value written = json::ToValue(level);
  json::Object kept;
  for (json::Member& m : *written.AsObject()) {
    const json::Value& v = m.second;
    // Only top-level members are tested; zeros inside a list, such as coordinates, stay.
    if (v.IsNull() || v == json::Value(0) || v == json::Value(false) || v == json::Value("")) continue;
    kept.push_back(std::move(m));
  }
  return json::Value(std::move(kept)).Dump();
}

std::optional<GameLevel> FormatGameLevel(int levelId, bool prop, const std::filesystem::path& destination,
                                         const std::filesystem::path& source, const RankLevel& row,
                                         const ShowErrorFn& showError) {
  std::optional<std::string> text = ReadText(source);
  if (!text) {
    showError(fmt::format("关卡文件不存在: {}", source.string()));
    return std::nullopt;
  }
  std::string why;
  std::optional<GameLevel> read = JsonUtil::DeserializeJsonToObj<GameLevel>(*text, &why);
  if (!read) {
    showError(fmt::format("关卡文件读不出来: {} ({})", source.string(), why));
    return std::nullopt;
  }
  GameLevel level = std::move(*read);
  level.id = levelId;
  level.fileName.reset();
  // 150 cards with 2 multi-layer entries and 4 targets give 150 + 4 - 4 = 150.
  int n = Count(level.cardList) + 2 * Count(level.multiLayerCardPosList) -
          Count(level.autoClearTargetPosList) - Count(level.targetCardPosList) -
          Count(level.goodsCardPosList) - (level.containerCardPos ? 1 : 0);
  if (n >= kPropLogLow && n <= kPropLogHigh) logging::Info("此关有道具");
  int e = n - kPlainTiles;
  // A prop level needs a surplus of at least 4, which means n of 148 or more.
  if (e <= kSmallExcess && prop) {
    showError("道具块不足");
    return std::nullopt;
  }
  if (row.updown && !CheckElevators(level, showError)) return std::nullopt;
  if (!row.goal.empty() && !CheckGoals(level, row, showError)) return std::nullopt;
  // This has to follow CheckGoals, which still needs the list for a 树叶 goal.
  level.coveredCardPosList.reset();
  SetProps(level, n, prop);
  for (auto* list : {&level.fixedCardPosList, &level.goodsCardPosList, &level.targetCardPosList,
                     &level.autoClearTargetPosList, &level.coveredCardPosList, &level.multiLayerCardPosList,
                     &level.upDownCardPosList})
    DropEmpty(*list);
  std::filesystem::path out = destination / fmt::format("level_{}.txt", levelId);
  // The formulas above can leave an odd count of plain tiles or more props
  // than tiles; the board would refuse such a file, so the package does.
  std::vector<LevelFault> faults = LevelValidator::Check(level, out.filename().string());
  if (!faults.empty()) {
    std::string message = "关卡不能玩:";
    for (const LevelFault& f : faults) message += "\n" + f.Text();
    showError(message);
    return std::nullopt;
  }
  if (!WriteTextAtomic(out, CompactLevelJson(level))) {
    showError(fmt::format("不能写入 {}", out.string()));
    return std::nullopt;
  }
  logging::Info("gameLevel : {0}-{1}-{2}", level.id, level.GoldFishSize, out.string());
  return level;
}

}  // namespace tools
