/*
 * Reads a label's string from left to right and turns it into a flat list of items, each carrying
 * the colour and size in force where it stands. ParseMarkup drives the scan and hands whatever
 * stands between angle brackets to ApplyTag, which either changes the style stacks, adds a sprite
 * item or refuses. A refused tag is read on as ordinary characters, so a typing error shows up in
 * the label instead of swallowing text.
 */
#include "engine/ui/text_markup.h"

#include <charconv>

#include "engine/gfx/font.h"

namespace ui {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Open tags, innermost last. Colours and sizes have separate stacks, so their tags may overlap
// without being properly nested.
struct Styles {
  std::vector<glm::vec4> colors;
  std::vector<float> sizes;
};

// Applies one tag (the text between < and >); false when it isn't one.
bool ApplyTag(std::string_view tag, Styles& st, std::vector<TextItem>& out) {
  auto value = [&](std::string_view name) -> std::string_view {
    // The character right after the name must be '=', so "colors=red" is no colour tag. An empty
    // value looks the same as a missing one and gets the tag refused.
    if (tag.substr(0, name.size()) != name || tag.size() <= name.size() || tag[name.size()] != '=') return {};
    std::string_view v = tag.substr(name.size() + 1);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    return v;
  };
  if (tag == "/color") {
    if (st.colors.empty()) return false;
    st.colors.pop_back();
    return true;
  }
  if (tag == "/size") {
    if (st.sizes.empty()) return false;
    st.sizes.pop_back();
    return true;
  }
  if (std::string_view v = value("color"); !v.empty()) {
    glm::vec4 c;
    if (!ParseHexColor(v, c) && !ParseColorName(v, c)) return false;
    st.colors.push_back(c);
    return true;
  }
  if (std::string_view v = value("size"); !v.empty()) {
    float size = 0.f;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The whole value must be a number, so "40px" is refused, and so is 0, which in a TextItem
    // stands for the label's own size.
    if (ec != std::errc() || end != v.data() + v.size() || size <= 0.f) return false;
    st.sizes.push_back(size);
    return true;
  }
  if (std::string_view v = value("sprite"); !v.empty()) {
    TextItem item;
    item.sprite = std::string(v);
    item.color = st.colors.empty() ? glm::vec4(1.f) : st.colors.back();
    item.size = st.sizes.empty() ? 0.f : st.sizes.back();
    out.push_back(std::move(item));
    return true;
  }
  return false;
}

}  // namespace

bool ParseColorName(std::string_view name, glm::vec4& out) {
  static constexpr std::pair<std::string_view, glm::vec4> kNames[] = {
      {"black", {0, 0, 0, 1}},    {"white", {1, 1, 1, 1}}, {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},  {"yellow", {1, 0.92f, 0.016f, 1}},
  };
  for (const auto& [n, c] : kNames)
    if (n == name) return out = c, true;
  return false;
}

bool ParseHexColor(std::string_view hex, glm::vec4& out) {
  if (hex.empty() || hex[0] != '#') return false;
  hex.remove_prefix(1);
  // Checked before any conversion, as the -1 that HexDigit gives for other characters would spoil
  // the sums below.
  for (char c : hex)
    if (HexDigit(c) < 0) return false;
  auto byte = [&](size_t i) {
    return static_cast<float>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.f;
  };
  // Each short digit stands for itself doubled: f is 15 * 17 = 255 and 8 is 8 * 17 = 136, the same
  // as 0x88.
  if (hex.size() == 3) {
    for (int i = 0; i < 3; ++i)
      out[i] = static_cast<float>(HexDigit(hex[static_cast<size_t>(i)]) * 17) / 255.f;
    out.a = 1.f;
    return true;
  }
  if (hex.size() != 6 && hex.size() != 8) return false;
  out = {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.f};
  return true;
}

void ParseMarkup(std::string_view text, bool rich, std::vector<TextItem>& out) {
  out.clear();
  Styles st;
  size_t i = 0;
  while (i < text.size()) {
    if (rich && text[i] == '<') {
      size_t close = text.find('>', i + 1);
      // On refusal only the '<' becomes text and the scan goes on right behind it, so in
      // "<<color=red>" the second bracket still opens a valid tag.
      if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1), st, out)) {
        i = close + 1;
        continue;
      }
    }
    TextItem item;
    item.code = gfx::Font::NextCodePoint(text, i);
    item.color = st.colors.empty() ? glm::vec4(1.f) : st.colors.back();
    item.size = st.sizes.empty() ? 0.f : st.sizes.back();
    out.push_back(std::move(item));
  }
}

}  // namespace ui
