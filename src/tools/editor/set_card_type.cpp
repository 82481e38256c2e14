/*
 * Turns an editor option index into a face name, a face value and a sprite key. The name and value
 * lists are each built once, on first use, and share one index; the value list takes its length
 * from the names and its entries from the option formula. The sprite key covers exactly the values
 * that formula gives for the 42 options.
 */
#include "tools/editor/set_card_type.h"

namespace tools {

namespace {

constexpr int kPlainFaces = 34;
constexpr int kFlowerOffset = 317;  // option 34..37 -> 351..354
constexpr int kSeasonOffset = 323;  // option 38..41 -> 361..364

std::vector<std::string> BuildNames() {
  const char* ranks[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  std::vector<std::string> names;
  // The suits run inside the ranks, so 一饼, 一条, 一万 are values 1 to 3; reordering names shifts them
  // against their values.
  for (const char* rank : ranks)
    for (const char* suit : {"饼", "条", "万"}) names.push_back(std::string(rank) + suit);
  for (const char* honour : {"红中", "发财", "白板", "东风", "北风", "南风", "西风"})
    names.emplace_back(honour);
  for (const char* extra : {"梅", "兰", "竹", "菊", "春", "夏", "秋", "冬"}) names.emplace_back(extra);
  return names;
}

}  // namespace

const std::vector<std::string>& SetCardTypeNames() {
  static const std::vector<std::string> names = BuildNames();
  return names;
}

const std::vector<int>& SetCardTypeValues() {
  static const std::vector<int> values = [] {
    std::vector<int> v;
    for (int i = 0; i < static_cast<int>(SetCardTypeNames().size()); ++i)
      v.push_back(GetCardTypeOfDropDownValue(i));
    return v;
  }();
  return values;
}

std::vector<std::string> SetTargetTypeNames() {
  std::vector<std::string> names(SetCardTypeNames().begin(), SetCardTypeNames().begin() + kPlainFaces);
  names.emplace_back("花儿");
  names.emplace_back("四季");
  return names;
}

// Option 33 gives 34, 34 gives 351 and 38 gives 361.
int GetCardTypeOfDropDownValue(int option) {
  if (option < kPlainFaces) return option + 1;
  if (option < 38) return option + kFlowerOffset;
  return option + kSeasonOffset;
}

std::string FaceSpriteKey(int face) {
  if (face >= 1 && face <= kPlainFaces) return "tiles/face_" + std::to_string(face);
  if (face >= 351 && face <= 354) return "tiles/face_" + std::to_string(face);
  if (face >= 361 && face <= 364) return "tiles/face_" + std::to_string(face);
  return {};
}

}  // namespace tools
