#include "tools/ranking/rank_level.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tools {

namespace {

constexpr size_t kFields = 7;

std::vector<std::string> Split(std::string_view text, char by) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(by, start);
    parts.emplace_back(text.substr(start, at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

bool ParseInt(std::string_view s, int& out, bool emptyIsZero) {
  if (s.empty()) {
    out = 0;
    return emptyIsZero;
  }
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseBool(std::string_view s, bool& out) {
  std::string lower(s);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.empty() || lower == "false") return out = false, true;
  if (lower == "true") return out = true, true;
  return false;
}

std::string Join(const std::vector<int>& values) { return fmt::format("{}", fmt::join(values, ",")); }

size_t Count(const std::optional<EntryList>& list) { return list ? list->size() : 0; }

}  // namespace

std::string RankLevel::Line() const {
  return fmt::format("{},{},{},{},{},{},{}", id, difficulty, goal, num == 0 ? "" : std::to_string(num),
                     prop ? "True" : "", updown ? "True" : "", preview);
}

std::optional<RankTable> ParseRankTable(const std::string& text, std::string& why) {
  RankTable table;
  std::vector<std::string> lines;
  for (std::string& line : Split(text, '\n')) {
    std::erase(line, '\r');
    if (!line.empty()) lines.push_back(std::move(line));
  }
  if (lines.empty()) {
    why = "总表是空的";
    return std::nullopt;
  }
  table.header = lines[0];
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> f = Split(lines[i], ',');
    RankLevel row;
    bool ok = f.size() == kFields && ParseInt(f[0], row.id, false) && ParseInt(f[1], row.difficulty, false) &&
              ParseInt(f[3], row.num, true) && ParseBool(f[4], row.prop) && ParseBool(f[5], row.updown);
    if (!ok) {
      why = fmt::format("总表第{}行有错: {}", i + 1, lines[i]);
      return std::nullopt;
    }
    row.goal = f[2];
    row.preview = f[6];
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::string WriteRankTable(const RankTable& table) {
  std::string text = table.header + "\n";
  for (const RankLevel& row : table.rows) text += row.Line() + "\n";
  return text;
}

void TData::AddGoals(const GameLevel& level) {
  bool container = level.containerCardPos.has_value();
  size_t before = targetList.size();
  if (container) Add(3, 1);
  if (Count(level.autoClearTargetPosList) > 0) Add(2, static_cast<int>(Count(level.autoClearTargetPosList)));
  if (Count(level.targetCardPosList) > 0) Add(1, static_cast<int>(Count(level.targetCardPosList)));
  if (level.FlyCardSize > 0) Add(5, level.FlyCardSize);
  if (level.InfectionSize > 0) Add(6, level.FlyCardSize * 21);
  if (Count(level.multiLayerCardPosList) > 0) Add(4, static_cast<int>(Count(level.multiLayerCardPosList)));
  if (targetList.size() != before) return;
  int plain = static_cast<int>(Count(level.cardList) - Count(level.targetCardPosList) -
                               Count(level.autoClearTargetPosList)) -
              (container ? static_cast<int>(Count(level.goodsCardPosList)) + 1 : 0) - level.GoldFishSize -
              level.HintSize - level.BombSize;
  Add(0, plain);
}

std::string TData::Line() const {
  if (targetList.size() < 2)
    return fmt::format("{},{},{}", difficulty, Join(targetList), Join(targetNumList));
  return fmt::format("\"{}\",\"{}\",\"{}\"", difficulty, Join(targetList), Join(targetNumList));
}

std::string ParseFileName(const std::string& path) {
  std::string name =
      path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  std::vector<std::string> parts = Split(name, '_');
  if (parts.size() < 2) return {};
  std::string token = parts[1];
  return token.substr(0, token.find('.'));
}

}  // namespace tools
