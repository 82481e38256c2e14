#pragma once
// Where the typeface's files are: in a folder that the program names (an
// installed game carries its own copies), else wherever the system's font
// configuration has them.
#include <filesystem>

namespace gfx {

struct FontFace {
  const char* family;  // as the font configuration names it
  const char* style;
  const char* file;  // the copy's name in a named folder
};

// Named before the font is first used.
void UseFontFolder(std::filesystem::path folder);
// The face's copy in the named folder, else the system's file of that
// family; empty when neither has it.
std::filesystem::path FindFontFace(const FontFace& face);

}  // namespace gfx
