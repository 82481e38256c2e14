/*
 * Converts between images in memory and PNG files through stb, with tightly packed rows of four
 * bytes a pixel.
 */
#include "engine/gfx/png_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace gfx {

bool WritePng(const std::string& path, const RgbaImage& image) {
  if (image.size.x <= 0 || image.size.y <= 0) return false;
  // stb trusts the size it is given, so a 2 by 3 image must hold exactly 24 bytes.
  if (image.pixels.size() != static_cast<size_t>(image.size.x) * static_cast<size_t>(image.size.y) * 4)
    return false;
  return stbi_write_png(path.c_str(), image.size.x, image.size.y, 4, image.pixels.data(), image.size.x * 4) !=
         0;
}

std::optional<RgbaImage> ReadPng(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // The 4 forces RGBA output; channels still reports the file's own count, so it can't size the
  // copy.
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) return std::nullopt;
  RgbaImage image;
  image.size = {w, h};
  image.pixels.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return image;
}

}  // namespace gfx
