/*
 * Keeps a table of texture records on the CPU side, where an id is a record's place in the list
 * plus one. The Add calls append records, and every later call goes through Find to reach one. A
 * file's pixels are read by EnsurePixels when first needed and freed by DropUploadedPixels once
 * the record is marked resident, so the two may alternate many times for one page. Shrink and its
 * helper Taps stand apart from the table and scale raw RGBA pictures down.
 */
#include "engine/gfx/texture_store.h"

#include <stb_image.h>

#include <algorithm>

#include "engine/core/log.h"

namespace gfx {
namespace {
// A full mip chain adds a third to the base level.
constexpr int64_t kMipNumerator = 4;
constexpr int64_t kMipDenominator = 3;
}  // namespace

int BytesPerPixel(PixelFormat format) { return format == PixelFormat::R8 ? 1 : 4; }

// Never destroyed: a window that shuts GL down during exit still marks its
// pages here, whatever order the other statics go in.
TextureStore& TextureStore::Get() {
  static auto* store = new TextureStore();
  return *store;
}

// The id is the list's length after the append, so the first texture gets 1 and 0 stays free to
// mean none.
TextureId TextureStore::AddFile(std::string path, glm::ivec2 size) {
  TextureImage image;
  image.size = size;
  // Pages are held at the screen's scale and drawn about texel for texel.
  image.mipmaps = false;
  image.path = std::move(path);
  m_Images.push_back(std::move(image));
  return static_cast<TextureId>(m_Images.size());
}

TextureId TextureStore::AddImage(glm::ivec2 size, PixelFormat format, bool mipmaps) {
  TextureImage image;
  image.size = size;
  image.format = format;
  image.mipmaps = mipmaps;
  // Filled at once, so EnsurePixels finds pixels here and doesn't turn to the empty path.
  image.pixels.assign(static_cast<size_t>(size.x) * size.y * BytesPerPixel(format), 0);
  m_Images.push_back(std::move(image));
  return static_cast<TextureId>(m_Images.size());
}

TextureId TextureStore::AddTarget(glm::ivec2 size, int bytesPerPixel) {
  TextureImage image;
  image.size = size;
  image.mipmaps = false;
  image.isTarget = true;
  image.targetBytesPerPixel = bytesPerPixel;
  m_Images.push_back(std::move(image));
  return static_cast<TextureId>(m_Images.size());
}

// The pointer reaches into the vector: a later Add may move the records, so don't hold it across
// one.
TextureImage* TextureStore::Find(TextureId id) {
  if (id == 0 || id > m_Images.size()) return nullptr;
  return &m_Images[id - 1];
}

bool TextureStore::EnsurePixels(TextureId id) {
  TextureImage* image = Find(id);
  // A failed read is remembered, so a bad file isn't opened again on each call.
  if (!image || image->isTarget || image->loadFailed) return false;
  if (!image->pixels.empty()) return true;
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(image->path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    image->loadFailed = true;
    logging::Error("texture {} can't be read: {}", image->path, stbi_failure_reason());
    return false;
  }
  // A file's picture never changes, so reading it again after a drop needs no
  // new upload: the version stays.
  image->size = {w, h};
  // The reader was asked for 4 channels, so there are 4 bytes a pixel whatever the file holds.
  image->pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
}

const std::vector<uint8_t>* TextureStore::Coverage(TextureId id) {
  TextureImage* image = Find(id);
  if (!image || image->isTarget) return nullptr;
  if (!image->alpha.empty()) return &image->alpha;
  if (!EnsurePixels(id) || image->format != PixelFormat::Rgba8) return nullptr;
  image->alpha.resize(image->pixels.size() / 4);
  for (size_t i = 0; i < image->alpha.size(); ++i) image->alpha[i] = image->pixels[i * 4 + 3];
  // If GL already holds the page, the pixels were needed only for this copy; if not, they stay for
  // the upload.
  DropUploadedPixels(id);
  return &image->alpha;
}

void TextureStore::DropCoverages() {
  // Swapping with an empty vector gives the memory back, which clear() would not.
  for (TextureImage& image : m_Images) std::vector<uint8_t>().swap(image.alpha);
}

void TextureStore::DropUploadedPixels(TextureId id) {
  TextureImage* image = Find(id);
  if (!image || !image->FromFile() || !image->resident) return;
  std::vector<uint8_t>().swap(image->pixels);
}

void TextureStore::Touch(TextureId id) {
  if (TextureImage* image = Find(id)) ++image->version, ++m_Changes;
}

int64_t GlBytes(const TextureImage& image) {
  glm::ivec2 size = image.resident && image.heldSize.x > 0 ? image.heldSize : image.size;
  int64_t base =
      int64_t{size.x} * size.y * (image.isTarget ? image.targetBytesPerPixel : BytesPerPixel(image.format));
  // Multiplied before dividing to keep the integer precise: a 4-byte 1024x1024 base of 4194304
  // gives 5592405.
  return image.mipmaps ? base * kMipNumerator / kMipDenominator : base;
}

int64_t TextureStore::Bytes() const {
  int64_t total = 0;
  for (const TextureImage& image : m_Images) {
    // A file texture counts while GL holds it, or while its pixels wait for
    // the upload.
    if (!image.isTarget && image.FromFile() && !image.resident && image.pixels.empty()) continue;
    total += GlBytes(image);
  }
  return total;
}

namespace {
struct Tap {
  int from = 0;
  float weight = 0.f;
};

// For each of `to` cells, the source cells it covers and how much of each.
std::vector<std::vector<Tap>> Taps(int from, int to) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(to));
  // From 5 cells to 2 the ratio is 2.5: cell 0 takes sources 0 and 1 at 0.4 each and source 2 at
  // 0.2, and cell 1 takes the other half of source 2. Each cell's weights add up to 1.
  double ratio = static_cast<double>(from) / to;
  for (int x = 0; x < to; ++x) {
    double lo = x * ratio, hi = (x + 1) * ratio;
    for (int i = static_cast<int>(lo); i < from && i < hi; ++i) {
      double cover = std::min<double>(hi, i + 1) - std::max<double>(lo, i);
      if (cover > 0) taps[static_cast<size_t>(x)].push_back({i, static_cast<float>(cover / ratio)});
    }
  }
  return taps;
}
}  // namespace

// The area average splits into a row weight times a column weight, so the taps are worked out once
// per axis and shared by all pixels.
std::vector<uint8_t> Shrink(const uint8_t* rgba, glm::ivec2 from, glm::ivec2 to) {
  std::vector<std::vector<Tap>> across = Taps(from.x, to.x), down = Taps(from.y, to.y);
  std::vector<uint8_t> out(static_cast<size_t>(to.x) * to.y * 4);
  std::vector<float> row(static_cast<size_t>(to.x) * 4);
  for (int y = 0; y < to.y; ++y) {
    std::fill(row.begin(), row.end(), 0.f);
    for (const Tap& v : down[static_cast<size_t>(y)]) {
      const uint8_t* src = rgba + static_cast<size_t>(v.from) * from.x * 4;
      for (int x = 0; x < to.x; ++x)
        for (const Tap& h : across[static_cast<size_t>(x)]) {
          float w = v.weight * h.weight;
          const uint8_t* p = src + static_cast<size_t>(h.from) * 4;
          for (int c = 0; c < 4; ++c) row[static_cast<size_t>(x) * 4 + c] += w * p[c];
        }
    }
    uint8_t* dst = out.data() + static_cast<size_t>(y) * to.x * 4;
    // Adding 0.5 rounds to nearest, and the cap keeps a sum that drifts above 255 from overflowing
    // the byte.
    for (size_t i = 0; i < row.size(); ++i) dst[i] = static_cast<uint8_t>(std::min(255.f, row[i] + 0.5f));
  }
  return out;
}

}  // namespace gfx
