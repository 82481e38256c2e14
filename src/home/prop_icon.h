#pragma once
// The sprite key of an item code's icon: the small one for counters and
// cells, the big one for reward rows. Every code of the reward tables has both.
#include <string>

#include <fmt/format.h>

inline std::string PropIconKey(int code, bool big) {
  return big ? fmt::format("icons/prop_{}_big", code) : fmt::format("icons/prop_{}", code);
}
