#pragma once
// The faces a designer can preset or set as goals, by the names the editor
// shows: dots, bamboo and characters interleaved, the honours, then the
// flowers and seasons (their face times 10 plus the picture).
#include <string>
#include <vector>

namespace tools {

// The 42 names of the preset faces, in ascending order of value.
const std::vector<std::string>& SetCardTypeNames();
// Their values, in the same order.
const std::vector<int>& SetCardTypeValues();
// The 36 goal options: the 34 faces, then any flower and any season.
std::vector<std::string> SetTargetTypeNames();
// The face of a preset option index.
int GetCardTypeOfDropDownValue(int option);
// The picture of a face value ("" when it has none).
std::string FaceSpriteKey(int face);

}  // namespace tools
