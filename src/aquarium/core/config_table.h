#pragma once
// Reads the aquarium's text tables: records split at '#', fields at '_'.
// Empty records are dropped; a field that is not a whole number makes the
// caller skip its record rather than guess.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace config_table {

std::vector<std::vector<std::string>> Records(std::string_view text);
// A decimal whole number with white space around it allowed.
std::optional<int> Int(std::string_view field);

}  // namespace config_table
