/*
 * Finds a face's file in two steps: first its copy in the named folder, then a fontconfig match.
 * Both the setter and the lookup use one function-local static path, so naming a folder affects
 * only the lookups that come after it.
 */
#include "engine/gfx/font_faces.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <string>

namespace gfx {
namespace {
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

// The system's file for the family; a match of another family (the
// configuration always offers some face) doesn't count.
std::filesystem::path SystemFace(const FontFace& face) {
  std::string name = std::string(face.family) + ":style=" + face.style;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
  if (!pattern) return {};
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return {};
  std::filesystem::path found;
  bool family = false;
  FcChar8* text = nullptr;
  // A match can list several family names, so each is tried, ignoring case; the style steers the
  // match but is not checked.
  for (int i = 0; !family && FcPatternGetString(match, FC_FAMILY, i, &text) == FcResultMatch; ++i)
    family = strcasecmp(reinterpret_cast<const char*>(text), face.family) == 0;
  if (family && FcPatternGetString(match, FC_FILE, 0, &text) == FcResultMatch)
    found = reinterpret_cast<const char*>(text);
  // `text` points into the match, so the path is copied out first.
  FcPatternDestroy(match);
  return found;
}
}  // namespace

void UseFontFolder(std::filesystem::path folder) { Folder() = std::move(folder); }

std::filesystem::path FindFontFace(const FontFace& face) {
  std::error_code ec;
  // With `ec`, a missing file gives false rather than an exception.
  if (!Folder().empty() && std::filesystem::is_regular_file(Folder() / face.file, ec))
    return Folder() / face.file;
  return SystemFace(face);
}

}  // namespace gfx
