#include "framework/data/json_util.h"

#include <fstream>

#include "engine/core/log.h"

namespace JsonUtil {

void LogUnreadable(std::string_view textStart, std::string_view error) {
  logging::Error("JsonUtil, a record can't be read from \"{}\", {}", textStart, error);
}

void WriteJsonStrToFile(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace JsonUtil
