/*
 * Draws random values, adds up lists and turns counts, level numbers and colours into display text
 * or vectors. The random helpers share one generator, so each draw moves it on for its other
 * users. The text and colour helpers depend on their arguments alone.
 */
#include "framework/core/util_numbers.h"

#include <algorithm>
#include <cctype>

#include "engine/core/random.h"

namespace Dorvane::Util {
int GetRandomNumber(int min, int max, const std::vector<int>& excluded) {
  int v = Random::Shared().Range(min, max);
  // Each excluded hit costs another draw; if the whole range is excluded, this never finishes.
  while (std::find(excluded.begin(), excluded.end(), v) != excluded.end())
    v = Random::Shared().Range(min, max);
  return v;
}

int GetRandomIntRang(const std::vector<int>& values) {
  return values[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(values.size())))];
}

int Sum(const std::vector<int>& values) {
  int total = 0;
  for (int v : values) total += v;
  return total;
}

// Caps the text at three characters: 99 stays "99", 100 becomes "99+" and negative counts show
// "0".
std::string GetPropsCountText(int count) {
  if (count >= 100) return "99+";
  if (count <= 0) return "0";
  return std::to_string(count);
}

std::string GroupDigits(long long count) {
  std::string digits = std::to_string(count);
  size_t first = digits[0] == '-' ? 1 : 0;
  // Works from the right, so an inserted comma never shifts the places still to come: 1234567
  // becomes 1234,567 and then 1,234,567. Counting from `first` keeps a comma from following the
  // minus sign, as in -123.
  for (size_t i = digits.size(); i > first + 3; i -= 3) digits.insert(i - 3, 1, ',');
  return digits;
}

std::string GetLevelNumberString(int level) { return (level <= 9 ? "0" : "") + std::to_string(level); }

std::string GetColorStringText(const std::string& hexColour, const std::string& text) {
  return fmt::format("<color=\"#{}\">{}</color>", hexColour, text);
}

glm::vec4 ColorHtmlString(const std::string& hex, float alpha) {
  bool digits = (hex.size() == 6 || hex.size() == 8 || hex.size() == 3) &&
                std::all_of(hex.begin(), hex.end(),
                            [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  if (!digits) return {0, 0, 0, alpha};
  // From here there are at least six digits, which the three two-digit reads below need.
  std::string full = hex.size() == 3 ? std::string{hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]} : hex;
  auto channel = [&](int i) {
    return static_cast<float>(std::stoi(full.substr(static_cast<size_t>(i) * 2, 2), nullptr, 16)) / 255.f;
  };
  return {channel(0), channel(1), channel(2), alpha};
}

glm::vec4 CopyColor(glm::vec4 colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

}  // namespace Dorvane::Util
