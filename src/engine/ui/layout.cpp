/*
 * Gives each active child of a node its rectangle, in a line or in a grid. RebuildIfChanged hashes
 * the state that matters and calls Rebuild when the hash differs from the stored one; Rebuild
 * gathers the children, hands them to the subclass's Arrange and stores a new hash. Both Arrange
 * versions work from the top-left corner with y growing downwards, and Place turns that into
 * anchors and a local position.
 */
#include "engine/ui/layout.h"

#include <cmath>
#include <cstring>

#include "engine/scene/node.h"

namespace {

// FNV-1a over the raw bytes. The running hash goes in and comes out, so the order of the calls
// counts as well as the values.
uint64_t Mix(uint64_t h, const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}
template <class T>
uint64_t Mix(uint64_t h, const T& v) {
  // Pointers are hashed as themselves: a child's identity is what counts.
  return Mix(h, &v, sizeof v);  // NOLINT(bugprone-sizeof-expression)
}

glm::vec2 Inner(const Node& n, const Padding& p) {
  return n.RectSize() - glm::vec2(p.left + p.right, p.top + p.bottom);
}

}  // namespace

// The size is read before the anchors move, because it can depend on them. A 100 by 40 child with
// a centred pivot, placed at (10, 20), gets the local position (60, -40).
void LayoutGroup::Place(Node& child, glm::vec2 topLeft) {
  glm::vec2 size = child.RectSize();
  child.anchorMin = child.anchorMax = glm::vec2(0.f, 1.f);
  child.sizeDelta = size;
  child.localPosition.x = topLeft.x + child.pivot.x * size.x;
  child.localPosition.y = -topLeft.y - (1.f - child.pivot.y) * size.y;
}

// Padding, spacing and alignment are not hashed, so a change to those alone needs a call to
// Rebuild().
uint64_t LayoutGroup::Signature() const {
  const Node& n = GetNode();
  uint64_t h = 1469598103934665603ull;
  h = Mix(h, n.RectSize());
  for (size_t i = 0; i < n.ChildCount(); ++i) {
    const Node* c = n.Child(i);
    bool active = c->ActiveSelf() && !c->Destroying();
    h = Mix(h, c);
    h = Mix(h, active);
    // An inactive child takes no room, so its size may change without causing a new layout.
    if (active) h = Mix(h, c->RectSize());
  }
  return h;
}

void LayoutGroup::RebuildIfChanged() {
  if (Signature() != m_Signature) Rebuild();
}

void LayoutGroup::Rebuild() {
  Node& n = GetNode();
  m_Children.clear();
  for (size_t i = 0; i < n.ChildCount(); ++i) {
    Node* c = n.Child(i);
    if (!c->ActiveSelf() || c->Destroying()) continue;
    // Inner layouts go first, since fitting may change the child's size that Arrange is about to
    // read.
    if (auto* inner = c->Get<LayoutGroup>(); inner && inner->Enabled()) inner->Rebuild();
    m_Children.push_back(c);
  }
  Arrange(m_Children);
  // Hashed after Arrange, which resizes the node and its children; an earlier hash would already
  // be out of date at the next check.
  m_Signature = Signature();
}

void LinearLayout::Arrange(const std::vector<Node*>& children) {
  Node& n = GetNode();
  int main = m_Axis, across = 1 - m_Axis;
  glm::vec2 inner = Inner(n, padding);
  float total = 0.f;
  for (Node* c : children) {
    if (stretchAcross) {
      glm::vec2 s = c->RectSize();
      s[across] = inner[across];
      c->anchorMin = c->anchorMax = glm::vec2(0.f, 1.f);
      c->sizeDelta = s;
    }
    total += c->RectSize()[main];
  }
  // Gaps lie only between children. The test also keeps the unsigned size() - 1 from wrapping when
  // there are none.
  if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
  float pad = main == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  if (fitContent) {
    glm::vec2 size = n.RectSize();
    size[main] = total + pad;
    n.SetSize(size);
    inner = Inner(n, padding);
  }
  // Layout space: x right, y down from the top-left corner.
  glm::vec2 f = ui::AlignFactor(childAlignment);
  glm::vec2 origin{padding.left, padding.top};
  // Alignment shares out the free room: with 300 inside, 200 used and a factor of 0.5, the first
  // child starts 50 in. After fitContent no room is left to share.
  float pen = origin[main] + (inner[main] - total) * f[main];
  for (size_t i = 0; i < children.size(); ++i) {
    Node* c = children[reverse ? children.size() - 1 - i : i];
    glm::vec2 s = c->RectSize();
    glm::vec2 at;
    at[main] = pen;
    at[across] = origin[across] + (inner[across] - s[across]) * f[across];
    Place(*c, at);
    pen += s[main] + spacing;
  }
}

void GridLayout::Arrange(const std::vector<Node*>& children) {
  Node& n = GetNode();
  glm::vec2 inner = Inner(n, padding);
  int count = static_cast<int>(children.size());
  int cols = 1;
  switch (constraint) {
    case Constraint::FixedColumns:
      cols = std::max(1, constraintCount);
      break;
    case Constraint::FixedRows:
      // Rounds up: 7 children in 3 rows need (7 + 3 - 1) / 3 = 3 columns.
      cols = std::max(1, (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
      break;
    case Constraint::Flexible:
      // The last column needs no gap after it, hence the added spacing: 320 wide with cells of 100
      // and gaps of 10 gives 330 / 110 = 3.
      cols = std::max(1, static_cast<int>(std::floor((inner.x + spacing.x) / (cellSize.x + spacing.x))));
      break;
  }
  // Never more columns than children, so a short row is aligned by its real width.
  cols = std::max(1, std::min(cols, std::max(1, count)));
  int rows = count == 0 ? 0 : (count + cols - 1) / cols;
  glm::vec2 total{cols * cellSize.x + (cols - 1) * spacing.x,
                  rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0.f};
  if (fitContent) {
    // Only the height is fitted; the width stays, as flexible columns are counted from it.
    n.SetSize({n.RectSize().x, total.y + padding.top + padding.bottom});
    inner = Inner(n, padding);
  }
  glm::vec2 f = ui::AlignFactor(childAlignment);
  glm::vec2 start = glm::vec2(padding.left, padding.top) + (inner - total) * f;
  for (int i = 0; i < count; ++i) {
    Node* c = children[static_cast<size_t>(i)];
    c->anchorMin = c->anchorMax = glm::vec2(0.f, 1.f);
    c->sizeDelta = cellSize;
    glm::vec2 cell{static_cast<float>(i % cols), static_cast<float>(i / cols)};
    Place(*c, start + cell * (cellSize + spacing));
  }
}
