#pragma once
// The textures that sprites, glyphs and render targets refer to by
// TextureId, kept on the CPU side so that the game runs with drawing off.
// Baked atlas pages are read from disk only when first drawn, and their pixels
// are let go once GL holds them (the file can always be read again); images
// built in memory (the glyph atlas) keep theirs and bump a version when changed
// so the renderer uploads them again. One instance per process; the renderer
// owns the GL side.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/gfx/sprite.h"

namespace gfx {

enum class PixelFormat : uint8_t { Rgba8, R8 };

struct TextureImage {
  glm::ivec2 size{0};
  glm::ivec2 heldSize{0};  // what GL holds, once uploaded (a page shrunk to the screen)
  PixelFormat format = PixelFormat::Rgba8;
  bool mipmaps = true;
  bool isTarget = false;  // a render target's colour: GL only
  int targetBytesPerPixel = 4;
  std::string path;             // PNG with premultiplied alpha, loaded lazily
  std::vector<uint8_t> pixels;  // top row first, as in the file
  std::vector<uint8_t> alpha;   // the coverage alone, for those who ask (see Coverage)
  uint32_t version = 1;
  bool loadFailed = false;
  bool resident = false;  // GL holds a copy (set by the renderer)
  bool FromFile() const { return !path.empty(); }
};

class TextureStore {
 public:
  static TextureStore& Get();

  TextureId AddFile(std::string path, glm::ivec2 size);
  TextureId AddImage(glm::ivec2 size, PixelFormat format, bool mipmaps);
  TextureId AddTarget(glm::ivec2 size, int bytesPerPixel);
  TextureImage* Find(TextureId id);
  // Loads a file texture's pixels if needed; false when unreadable (logged once).
  bool EnsurePixels(TextureId id);
  // A texture's alpha channel alone, top row first, or null when unreadable.
  // It stays, at a quarter of the pixels' size, so that shapes read from a page
  // after its upload need not read the file again.
  const std::vector<uint8_t>* Coverage(TextureId id);
  // Lets go of every coverage kept: once the shapes read from them are built
  // and their screen has gone, a later Coverage reads its page's file again.
  void DropCoverages();
  // Lets go of a file texture's pixels once GL holds them; a no-op for images
  // built in memory, which have no other copy, and for pages not yet uploaded.
  void DropUploadedPixels(TextureId id);
  void Touch(TextureId id);  // the pixels changed
  // Grows whenever some texture's pixels change.
  uint64_t Changes() const { return m_Changes; }
  int64_t Bytes() const;  // what GL holds, or would hold, of the textures in use
  size_t Count() const { return m_Images.size(); }
  void Clear() { m_Images.clear(); }

 private:
  std::vector<TextureImage> m_Images;  // id - 1
  uint64_t m_Changes = 0;
};

int BytesPerPixel(PixelFormat format);
// What GL holds for an image, its mip chain included.
int64_t GlBytes(const TextureImage& image);
// A premultiplied RGBA picture shrunk to `to` (no larger than `from`), each
// pixel the average of the area it covers.
std::vector<uint8_t> Shrink(const uint8_t* rgba, glm::ivec2 from, glm::ivec2 to);

}  // namespace gfx
