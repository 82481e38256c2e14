/*
 * Makes texts fit for the log and for UTF-8 storage, and writes them to files. Excerpt and
 * RepairUtf8 walk a text by json::Utf8Length, taking 0 as a byte that starts no valid sequence.
 */
#include "framework/data/json_util.h"

#include <fstream>

#include "engine/core/log.h"

namespace JsonUtil {
namespace {
constexpr size_t kTextExcerpt = 40;
constexpr size_t kErrorExcerpt = 160;
}  // namespace

void LogUnreadable(std::string_view text, std::string_view error) {
  logging::Error("JsonUtil, a record can't be read from \"{}\", {}", Excerpt(text, kTextExcerpt),
                 Excerpt(error, kErrorExcerpt));
}

std::string Excerpt(std::string_view text, size_t most) {
  std::string out;
  size_t i = 0;
  // The limit is tested at a character's first byte, so a character is never split: with a limit
  // of 40, a three-byte one starting at byte 39 is kept whole.
  for (; i < text.size() && i < most; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = c >= 0x80 ? json::Utf8Length(text, i) : 1;
    if (n == 0 || c < 0x20 || c == 0x7F) {
      out += fmt::format("\\x{:02X}", c);
    } else {
      out.append(text.substr(i, n));
      i += n - 1;
    }
  }
  if (i < text.size()) out += fmt::format("... ({} bytes)", text.size());
  return out;
}

size_t RepairUtf8(std::string& text) {
  size_t replaced = 0;
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    size_t n = json::Utf8Length(text, i);
    if (n == 0) {
      // Nothing is copied until the first bad byte; then the part before it is taken over at once.
      if (replaced++ == 0) out.assign(text, 0, i);
      out += "\xEF\xBF\xBD";
      continue;
    }
    if (replaced) out.append(text, i, n);
    i += n - 1;
  }
  if (replaced) text = std::move(out);
  return replaced;
}

void WriteJsonStrToFile(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace JsonUtil
