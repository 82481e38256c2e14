#pragma once
// Layouts place the active children of their node: in a row, a column or a
// grid, with padding, spacing and alignment, optionally resizing the node to
// fit them. They lay out again before a frame is drawn whenever the children
// changed (count, activity, size), and at once on Rebuild().
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/ui_component.h"

class Node;

struct Padding {
  float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

class LayoutGroup : public UiComponent {
 public:
  UiKind Kind() const override { return UiKind::Layout; }
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Resizes the node along the layout's main axis to fit its children.
  bool fitContent = false;

  // Lays out now (child layouts first, so their fitted sizes count).
  void Rebuild();
  void RebuildIfChanged();

 protected:
  virtual void Arrange(const std::vector<Node*>& children) = 0;
  // Puts a child's rectangle with its top-left corner at (x, y) below the
  // parent's top-left corner (y grows downwards here).
  static void Place(Node& child, glm::vec2 topLeft);

 private:
  uint64_t Signature() const;
  uint64_t m_Signature = 0;
  std::vector<Node*> m_Children;
};

class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0.f;
  // Stretches children across the other axis to the node's inner size.
  bool stretchAcross = false;
  bool reverse = false;

 protected:
  explicit LinearLayout(int axis) : m_Axis(axis) {}
  void Arrange(const std::vector<Node*>& children) override;

 private:
  int m_Axis;  // 0: row (x), 1: column (y)
};

class RowLayout : public LinearLayout {
 public:
  RowLayout() : LinearLayout(0) {}
};

class ColumnLayout : public LinearLayout {
 public:
  ColumnLayout() : LinearLayout(1) {}
};

// Fixed-size cells, filled row by row from the top-left.
class GridLayout : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumns, FixedRows };
  glm::vec2 cellSize{100.f};
  glm::vec2 spacing{0.f};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 1;

 protected:
  void Arrange(const std::vector<Node*>& children) override;
};
