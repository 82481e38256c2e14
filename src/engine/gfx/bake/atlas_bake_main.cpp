// lumbrel-bake: packs the rasterized art of one folder into atlas pages and
// writes their manifest. The build rasterizes each SVG on its own (so only
// changed files are drawn again) and hands this tool the pairs
//   lumbrel-bake --atlas kit --out DIR [--single] a.svg a.png b.svg b.png ...
// The SVG's root gives the native size in canvas units and the optional
// `data-slice="L T R B"` and `data-pivot="X Y"`. Pages hold premultiplied
// alpha; every sprite's edge pixels are repeated into its padding so that
// filtering and mipmaps never reach a neighbour. With --single each image is
// a page of its own (backgrounds).
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#pragma clang diagnostic pop

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace {
constexpr int kPageSize = 2048;
constexpr int kPadding = 4;  // extruded pixels around each sprite

struct Image {
  std::string name;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;  // premultiplied
  float canvasW = 0, canvasH = 0;
  std::vector<double> slice, pivot;
  int page = -1, x = 0, y = 0;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The value of attribute `name` in the SVG's root tag, or empty.
std::string RootAttr(const std::string& svg, const std::string& name) {
  size_t open = svg.find("<svg");
  if (open == std::string::npos) return {};
  size_t close = svg.find('>', open);
  std::string tag = svg.substr(open, close - open);
  for (size_t at = tag.find(name + "="); at != std::string::npos; at = tag.find(name + "=", at + 1)) {
    char before = at > 0 ? tag[at - 1] : ' ';
    if (before != ' ' && before != '\n' && before != '\t' && before != '\r') continue;
    size_t q = at + name.size() + 1;
    char quote = tag[q];
    size_t end = tag.find(quote, q + 1);
    return tag.substr(q + 1, end - q - 1);
  }
  return {};
}

std::vector<double> Numbers(const std::string& text) {
  std::vector<double> out;
  std::istringstream in(text);
  for (double v; in >> v;) out.push_back(v);
  return out;
}

bool Load(const std::string& svgPath, const std::string& pngPath, Image& img) {
  int channels = 0;
  stbi_uc* data = stbi_load(pngPath.c_str(), &img.w, &img.h, &channels, 4);
  if (!data) {
    std::fprintf(stderr, "lumbrel-bake: can't read %s\n", pngPath.c_str());
    return false;
  }
  img.rgba.assign(data, data + static_cast<size_t>(img.w) * img.h * 4);
  stbi_image_free(data);
  for (size_t i = 0; i < img.rgba.size(); i += 4)
    for (size_t c = 0; c < 3; ++c)
      img.rgba[i + c] = static_cast<uint8_t>((img.rgba[i + c] * img.rgba[i + 3] + 127) / 255);
  std::string svg = ReadFile(svgPath);
  std::vector<double> w = Numbers(RootAttr(svg, "width")), h = Numbers(RootAttr(svg, "height"));
  img.canvasW = w.empty() ? static_cast<float>(img.w) : static_cast<float>(w[0]);
  img.canvasH = h.empty() ? static_cast<float>(img.h) : static_cast<float>(h[0]);
  img.slice = Numbers(RootAttr(svg, "data-slice"));
  img.pivot = Numbers(RootAttr(svg, "data-pivot"));
  img.name = std::filesystem::path(svgPath).stem().string();
  return true;
}

struct Page {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
};

// Copies the image into the page at (x, y), repeating its edge `pad` pixels out.
void Blit(Page& page, const Image& img, int pad) {
  for (int py = -pad; py < img.h + pad; ++py) {
    int sy = std::clamp(py, 0, img.h - 1);
    for (int px = -pad; px < img.w + pad; ++px) {
      int sx = std::clamp(px, 0, img.w - 1);
      const uint8_t* src = &img.rgba[(static_cast<size_t>(sy) * img.w + sx) * 4];
      uint8_t* dst = &page.rgba[(static_cast<size_t>(img.y + py) * page.w + img.x + px) * 4];
      std::copy_n(src, 4, dst);
    }
  }
}

// Packs images onto pages; gives the number of pages.
int Pack(std::vector<Image>& images, int pad) {
  int page = 0;
  for (;;) {
    std::vector<stbrp_rect> rects;
    for (size_t i = 0; i < images.size(); ++i)
      if (images[i].page < 0)
        rects.push_back({static_cast<int>(i), images[i].w + 2 * pad, images[i].h + 2 * pad, 0, 0, 0});
    if (rects.empty()) return page;
    std::vector<stbrp_node> nodes(kPageSize);
    stbrp_context ctx;
    stbrp_init_target(&ctx, kPageSize, kPageSize, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()));
    bool placed = false;
    for (const stbrp_rect& r : rects) {
      if (!r.was_packed) continue;
      Image& img = images[static_cast<size_t>(r.id)];
      img.page = page;
      img.x = r.x + pad;
      img.y = r.y + pad;
      placed = true;
    }
    if (!placed) {
      std::fprintf(stderr, "lumbrel-bake: an image is larger than a page\n");
      return -1;
    }
    ++page;
  }
}

json::Value Entry(const Image& img) {
  json::Object o;
  o.emplace_back("name", img.name);
  o.emplace_back("page", img.page);
  o.emplace_back("rect", json::Array{img.x, img.y, img.w, img.h});
  o.emplace_back("size", json::Array{img.canvasW, img.canvasH});
  if (img.slice.size() == 4)
    o.emplace_back("slice", json::Array{img.slice[0], img.slice[1], img.slice[2], img.slice[3]});
  if (img.pivot.size() == 2) o.emplace_back("pivot", json::Array{img.pivot[0], img.pivot[1]});
  return o;
}

bool WritePages(const std::vector<Image>& images, int pages, int pad, const std::string& atlas,
                const std::filesystem::path& out, json::Array& list) {
  for (int p = 0; p < pages; ++p) {
    Page page;
    for (const Image& img : images) {
      if (img.page != p) continue;
      page.w = std::max(page.w, img.x + img.w + pad);
      page.h = std::max(page.h, img.y + img.h + pad);
    }
    page.rgba.assign(static_cast<size_t>(page.w) * page.h * 4, 0);
    for (const Image& img : images)
      if (img.page == p) Blit(page, img, pad);
    std::string file = atlas + "_" + std::to_string(p) + ".png";
    if (!stbi_write_png((out / file).string().c_str(), page.w, page.h, 4, page.rgba.data(), page.w * 4)) {
      std::fprintf(stderr, "lumbrel-bake: can't write %s\n", file.c_str());
      return false;
    }
    json::Object o;
    o.emplace_back("file", file);
    o.emplace_back("size", json::Array{page.w, page.h});
    list.push_back(o);
  }
  // Pages left from an earlier, larger bake would only mislead.
  for (int p = pages;; ++p) {
    std::error_code ec;
    if (!std::filesystem::remove(out / (atlas + "_" + std::to_string(p) + ".png"), ec)) break;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string atlas, out;
  bool single = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--atlas" && i + 1 < argc)
      atlas = argv[++i];
    else if (a == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (a == "--single")
      single = true;
    else
      files.push_back(a);
  }
  if (atlas.empty() || out.empty() || files.size() % 2 != 0) {
    std::fprintf(stderr, "usage: lumbrel-bake --atlas NAME --out DIR [--single] SVG PNG ...\n");
    return 2;
  }
  std::vector<Image> images(files.size() / 2);
  for (size_t i = 0; i < images.size(); ++i)
    if (!Load(files[2 * i], files[2 * i + 1], images[i])) return 1;
  std::filesystem::create_directories(out);
  int pad = single ? 0 : kPadding;
  int pages = 0;
  if (single) {
    for (Image& img : images) img.page = pages++;
  } else {
    pages = Pack(images, pad);
    if (pages < 0) return 1;
  }
  json::Array pageList, sprites;
  if (!WritePages(images, pages, pad, atlas, out, pageList)) return 1;
  for (const Image& img : images) sprites.push_back(Entry(img));
  json::Object manifest;
  manifest.emplace_back("atlas", atlas);
  manifest.emplace_back("premultiplied", true);
  manifest.emplace_back("pages", pageList);
  manifest.emplace_back("sprites", sprites);
  std::ofstream(std::filesystem::path(out) / (atlas + ".json")) << json::Value(manifest).Dump(1) << "\n";
  return 0;
}
