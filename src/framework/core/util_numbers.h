#pragma once
// Random picks from the shared source, sums, and the texts of counts, level
// numbers and colours.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Dorvane::Util {

int GetRandomNumber(int min, int max, const std::vector<int>& excluded = {});
int GetRandomIntRang(const std::vector<int>& values);
int Sum(const std::vector<int>& values);
std::string GetPropsCountText(int count);
// A count as the counters and reward rows show it: a comma between each group
// of three digits, so that 10000 reads "10,000".
std::string GroupDigits(long long count);
std::string GetLevelNumberString(int level);
std::string GetColorStringText(const std::string& hexColour, const std::string& text);
glm::vec4 ColorHtmlString(const std::string& hex, float alpha = 1.f);
glm::vec4 CopyColor(glm::vec4 colour, float alpha);

}  // namespace Dorvane::Util
