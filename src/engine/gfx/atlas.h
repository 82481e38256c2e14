#pragma once
// The library of baked sprites behind gfx::FindSprite. The build bakes each
// art folder into atlas pages and a manifest (`<atlas>.json` beside the pages);
// the host loads every manifest of the assets' Atlases folder at start. Page
// pixels are read only when first drawn.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/gfx/sprite.h"

namespace gfx {

// Loads every manifest in `dir`; gives the number of sprites added. A
// missing folder or an unreadable manifest is logged, never fatal.
int LoadAtlases(const std::string& dir);
// Loads one manifest's text; pages are named relative to `dir`.
int LoadAtlasManifest(std::string_view text, const std::string& dir);
size_t SpriteCount();
// Forgets all sprites and misses (tests).
void ClearSprites();

}  // namespace gfx
