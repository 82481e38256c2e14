/*
 * Turns JSON manifests into sprites keyed "atlas/name" in one shared table and answers lookups
 * from it. LoadAtlases hands the text of each .json file to LoadAtlasManifest, which registers the
 * pages with TextureStore before it reads the sprites, since a sprite names its page by position
 * in that list. FindSprite gives out pointers into the table, so they last until ClearSprites
 * replaces it.
 */
#include "engine/gfx/atlas.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/gfx/texture_store.h"

namespace gfx {
namespace {

struct Library {
  std::unordered_map<std::string, Sprite> sprites;
  // Keys FindSprite has already warned about; loading such a sprite later doesn't take its key
  // out.
  std::unordered_set<std::string> missing;
};

Library& Lib() {
  static Library lib;
  return lib;
}

// Falls back as a whole when the array is absent or not two long, but per component when one
// element isn't a number.
glm::vec2 Vec2(const json::Value* v, glm::vec2 fallback) {
  const json::Array* a = v ? v->AsArray() : nullptr;
  if (!a || a->size() != 2) return fallback;
  return {static_cast<float>((*a)[0].AsDouble().value_or(fallback.x)),
          static_cast<float>((*a)[1].AsDouble().value_or(fallback.y))};
}

glm::vec4 Vec4(const json::Value* v) {
  const json::Array* a = v ? v->AsArray() : nullptr;
  if (!a || a->size() != 4) return glm::vec4(0.f);
  glm::vec4 out;
  for (int i = 0; i < 4; ++i) out[i] = static_cast<float>((*a)[i].AsDouble().value_or(0.0));
  return out;
}

std::vector<TextureId> LoadPages(const json::Value& manifest, const std::string& dir) {
  std::vector<TextureId> pages;
  const json::Value* list = manifest.Find("pages");
  if (!list || !list->AsArray()) return pages;
  for (const json::Value& page : *list->AsArray()) {
    const json::Value* file = page.Find("file");
    std::string name = file && file->AsString() ? *file->AsString() : "";
    glm::ivec2 size = Vec2(page.Find("size"), glm::vec2(0.f));
    // A page without a file name still gets an id, because skipping it would shift the positions
    // that sprites refer to.
    pages.push_back(TextureStore::Get().AddFile((std::filesystem::path(dir) / name).string(), size));
  }
  return pages;
}

// rect is in page pixels from the top left; pages are uploaded top row
// first, so v grows downwards and the bottom-left corner has the larger v.
Sprite MakeSprite(const std::string& key, const json::Value& entry, TextureId texture, glm::vec2 pageSize) {
  Sprite s;
  s.key = key;
  s.texture = texture;
  glm::vec4 rect = Vec4(entry.Find("rect"));
  // A rect of 64, 32, 128, 64 on a 256 by 128 page gives uvMin (0.25, 0.75) and uvMax (0.75,
  // 0.25).
  s.uvMin = {rect.x / pageSize.x, (rect.y + rect.w) / pageSize.y};
  s.uvMax = {(rect.x + rect.z) / pageSize.x, rect.y / pageSize.y};
  s.size = Vec2(entry.Find("size"), {rect.z, rect.w});
  glm::vec4 slice = Vec4(entry.Find("slice"));  // left, top, right, bottom
  // Reordered to left, bottom, right, top: a slice of 10 20 30 40 becomes 10 40 30 20, and no
  // slice gives a zero border.
  s.border = {slice.x, slice.w, slice.z, slice.y};
  s.pivot = Vec2(entry.Find("pivot"), glm::vec2(0.5f));
  return s;
}

}  // namespace

int LoadAtlasManifest(std::string_view text, const std::string& dir) {
  std::string error;
  std::optional<json::Value> manifest = json::Value::Parse(text, &error);
  if (!manifest || !manifest->IsObject()) {
    logging::Error("atlas manifest in {} unreadable: {}", dir, error);
    return 0;
  }
  const json::Value* atlasName = manifest->Find("atlas");
  std::string atlas = atlasName && atlasName->AsString() ? *atlasName->AsString() : "";
  std::vector<TextureId> pages = LoadPages(*manifest, dir);
  const json::Value* list = manifest->Find("sprites");
  if (!list || !list->AsArray()) return 0;
  int added = 0;
  for (const json::Value& entry : *list->AsArray()) {
    const json::Value* name = entry.Find("name");
    int64_t page = entry.Find("page") ? entry.Find("page")->AsInt().value_or(-1) : -1;
    if (!name || !name->AsString() || page < 0 || page >= static_cast<int64_t>(pages.size())) continue;
    TextureId texture = pages[static_cast<size_t>(page)];
    glm::vec2 pageSize = TextureStore::Get().Find(texture)->size;
    // LoadPages passes on a zero size for a page that lists none, and MakeSprite divides by it.
    if (pageSize.x <= 0 || pageSize.y <= 0) continue;
    std::string key = atlas + "/" + *name->AsString();
    // A repeated key overwrites the earlier sprite in place yet still counts as added, so the
    // total can exceed SpriteCount.
    Lib().sprites[key] = MakeSprite(key, entry, texture, pageSize);
    ++added;
  }
  return added;
}

int LoadAtlases(const std::string& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    logging::Warn("no atlases in {}", dir);
    return 0;
  }
  int added = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    added += LoadAtlasManifest(text.str(), dir);
  }
  logging::Info("atlases: {} sprites from {}", added, dir);
  return added;
}

size_t SpriteCount() { return Lib().sprites.size(); }

void ClearSprites() { Lib() = Library{}; }

const Sprite* FindSprite(std::string_view key) {
  Library& lib = Lib();
  std::string k(key);
  auto it = lib.sprites.find(k);
  if (it != lib.sprites.end()) return &it->second;
  // The insert reports true just for a new key, so a sprite missing frame after frame is logged
  // once.
  if (lib.missing.insert(k).second) logging::Warn("sprite {} is missing", k);
  return nullptr;
}

// Unlike FindSprite, asking here neither logs nor records a miss.
bool HasSprite(std::string_view key) { return Lib().sprites.contains(std::string(key)); }

int64_t MissingCount() { return static_cast<int64_t>(Lib().missing.size()); }

}  // namespace gfx
