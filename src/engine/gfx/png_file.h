#pragma once
// PNG files of straight RGBA pixels, top row first: writing and reading
// back, for tools that make pictures without drawing a frame.
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace gfx {

struct RgbaImage {
  glm::ivec2 size{0};
  std::vector<uint8_t> pixels;  // size.x * size.y * 4
};

// False when the image is empty or the file can't be written.
bool WritePng(const std::string& path, const RgbaImage& image);
std::optional<RgbaImage> ReadPng(const std::string& path);

}  // namespace gfx
