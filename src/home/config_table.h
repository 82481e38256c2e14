#pragma once
// Reads the live features' tables: records split at '#', fields at '_',
// list items at ','. White space around records and fields is ignored. A
// record that doesn't parse is logged with its table's name and skipped,
// so one bad row never takes the rest of the table with it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "home/reward_data.h"

namespace ConfigTable {

using Record = std::vector<std::string>;

// The table's text from the packed assets, or none (logged when `logMissing`).
std::optional<std::string> Load(std::string_view table, bool logMissing);

// Every non-empty record of the text, split into trimmed fields.
std::vector<Record> Records(std::string_view text);

// A whole number with nothing else around it.
std::optional<int> Int(std::string_view field);

// The ints of a ','-list; none when any item isn't a whole number.
std::optional<std::vector<int>> IntList(std::string_view field);

// Kinds and counts read in pairs. Lists of different lengths give none.
std::optional<std::vector<RewardData>> Rewards(std::string_view kinds, std::string_view counts);

// Logs a skipped record: the table, the record's text and why.
void Skip(std::string_view table, const Record& record, std::string_view why);

// A meter's tiers from an id_need_kinds_counts table, as `Row`s (Id,
// NeedQuantity, RewardList). A record without a need above 0 is skipped; one
// whose kinds and counts don't pair keeps its place with no rewards.
template <class Row>
std::vector<Row> NeedRows(std::string_view table, std::string_view rowName) {
  std::vector<Row> rows;
  std::optional<std::string> text = Load(table, true);
  if (!text) return rows;
  for (const Record& r : Records(*text)) {
    std::optional<int> id, need;
    if (r.size() == 4) {
      id = Int(r[0]);
      need = Int(r[1]);
    }
    if (!id || !need || *need <= 0) {
      Skip(table, r, "expected id_need_kinds_counts with a need above 0");
      continue;
    }
    Row row{.Id = *id, .NeedQuantity = *need};
    if (auto rewards = Rewards(r[2], r[3]))
      row.RewardList = std::move(*rewards);
    else
      logging::Error("{} : Id = {} ==> Reward type counts != num counts!", rowName, row.Id);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace ConfigTable
