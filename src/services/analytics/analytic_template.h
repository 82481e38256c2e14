#pragma once
// One row of the analytics vocabulary table: an event's id, its words on
// each store platform and a note, read from one '|'-separated text line.
// The ad layer's vocabulary rows have the same shape.
#include <string>
#include <string_view>

namespace Dorvane {

struct AnalyticTemplate {
  std::string id;
  std::string iOSWord;
  std::string AndroidWord;
  std::string note;

  // Fills the fields in order from the line's pieces; missing pieces leave
  // their fields empty and pieces beyond the fourth are ignored.
  void ReadData(std::string_view line);
};

}  // namespace Dorvane
