#pragma once
// A vertically scrolling list that keeps views only for the rows in sight:
// rows that leave the viewport go to a recycle bin, and a new row first
// asks the adapter whether a binned view can present it. The adapter (a
// subclass) makes, binds, sizes and vets the views. Only the multi-template
// shop list uses it.
#include <memory>
#include <vector>

#include "engine/scene/component.h"

// One row's view: its node and the item it shows now.
class ListViewsHolder {
 public:
  virtual ~ListViewsHolder() = default;
  Ref<Node> root;
  int ItemIndex = -1;
};

class RecyclingList : public Component {
 public:
  Ref<Node> content;
  float viewportHeight = 1400.f;

  // Scroll offset from the top, clamped to the content.
  void ScrollTo(float offset);
  float ScrollOffset() const { return m_Offset; }
  // Rebinds every row in sight (after the items changed).
  void Refresh();
  const std::vector<std::unique_ptr<ListViewsHolder>>& VisibleItems() const { return m_Visible; }
  size_t BinnedCount() const { return m_Bin.size(); }
  // Views made so far, binned or in sight.
  int CreatedCount() const { return m_Created; }
  void OnBeginDrag() {}
  void OnEndDrag() {}

 protected:
  virtual int ItemCount() const = 0;
  virtual std::unique_ptr<ListViewsHolder> CreateViewsHolder(int index) = 0;
  virtual void UpdateViewsHolder(ListViewsHolder& holder) = 0;
  virtual float ItemSize(ListViewsHolder& holder) = 0;
  virtual bool IsRecyclable(const ListViewsHolder& holder, int index) const = 0;

 private:
  void Layout();
  std::unique_ptr<ListViewsHolder> TakeView(int index);

  std::vector<std::unique_ptr<ListViewsHolder>> m_Visible;
  std::vector<std::unique_ptr<ListViewsHolder>> m_Bin;
  std::vector<float> m_Sizes;
  float m_Offset = 0.f;
  int m_Created = 0;
};
