#include "framework/core/rect_transform_extend.h"

#include <array>
#include <utility>

namespace RectTransformExtend {
namespace {
using Anchors = std::pair<glm::vec2, glm::vec2>;
// Indexed by AnchorPresets; BottomStretch (9) keeps the anchors.
constexpr std::array<Anchors, 17> kAnchors = {{
    {{0.f, 1.f}, {0.f, 1.f}},
    {{.5f, 1.f}, {.5f, 1.f}},
    {{1.f, 1.f}, {1.f, 1.f}},
    {{0.f, .5f}, {0.f, .5f}},
    {{.5f, .5f}, {.5f, .5f}},
    {{1.f, .5f}, {1.f, .5f}},
    {{0.f, 0.f}, {0.f, 0.f}},
    {{.5f, 0.f}, {.5f, 0.f}},
    {{1.f, 0.f}, {1.f, 0.f}},
    {{-1.f, -1.f}, {-1.f, -1.f}},
    {{0.f, 0.f}, {0.f, 1.f}},
    {{1.f, 0.f}, {1.f, 1.f}},
    {{.5f, 0.f}, {.5f, 1.f}},
    {{0.f, 1.f}, {1.f, 1.f}},
    {{0.f, .5f}, {1.f, .5f}},
    {{0.f, 0.f}, {1.f, 0.f}},
    {{0.f, 0.f}, {1.f, 1.f}},
}};
constexpr std::array<glm::vec2, 9> kPivots = {{
    {0.f, 1.f},
    {.5f, 1.f},
    {1.f, 1.f},
    {0.f, .5f},
    {.5f, .5f},
    {1.f, .5f},
    {0.f, 0.f},
    {.5f, 0.f},
    {1.f, 0.f},
}};
}  // namespace

void SetAnchor(Node& node, AnchorPresets preset, float offsetX, float offsetY) {
  node.SetAnchoredPosition({offsetX, offsetY});
  if (preset == AnchorPresets::BottomStretch) return;
  const Anchors& a = kAnchors[static_cast<size_t>(preset)];
  node.SetAnchors(a.first, a.second);
}

void SetPivot(Node& node, PivotPresets preset) { node.pivot = kPivots[static_cast<size_t>(preset)]; }

}  // namespace RectTransformExtend
