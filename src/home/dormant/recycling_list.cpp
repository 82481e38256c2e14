/*
 * Keeps views only for rows that overlap the viewport. ScrollTo clamps the offset and calls
 * Layout, which bins views that left, fills newly visible rows through TakeView and positions the
 * result. Refresh bins everything first, so each visible row is bound anew.
 */
#include "home/dormant/recycling_list.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace {
// Rows are measured once bound; unmeasured rows count this tall.
constexpr float kGuessSize = 346.f;
}  // namespace

void RecyclingList::ScrollTo(float offset) {
  float total = 0.f;
  for (int i = 0; i < ItemCount(); ++i)
    total += i < static_cast<int>(m_Sizes.size()) ? m_Sizes[i] : kGuessSize;
  // Five unmeasured rows make 1730; with a viewport of 1400 the offset stops at 330. Content
  // shorter than the viewport stays at 0.
  m_Offset = std::clamp(offset, 0.f, std::max(0.f, total - viewportHeight));
  Layout();
}

void RecyclingList::Refresh() {
  for (auto& view : m_Visible) {
    if (view->root) view->root->SetActive(false);
    m_Bin.push_back(std::move(view));
  }
  m_Visible.clear();
  // Measured heights belong to the old items, so all return to the guess.
  m_Sizes.assign(static_cast<size_t>(ItemCount()), kGuessSize);
  ScrollTo(m_Offset);
}

std::unique_ptr<ListViewsHolder> RecyclingList::TakeView(int index) {
  for (auto it = m_Bin.begin(); it != m_Bin.end(); ++it) {
    // The adapter decides whether a binned view suits this row; the first match is taken, and a
    // new view is made only when none fits.
    if (!IsRecyclable(**it, index)) continue;
    auto view = std::move(*it);
    m_Bin.erase(it);
    return view;
  }
  ++m_Created;
  return CreateViewsHolder(index);
}

void RecyclingList::Layout() {
  const int count = ItemCount();
  m_Sizes.resize(static_cast<size_t>(count), kGuessSize);
  // Views of rows out of sight go to the bin first, so they can be reused.
  std::vector<std::unique_ptr<ListViewsHolder>> keep;
  float top = 0.f;
  std::vector<float> tops(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) tops[i] = top, top += m_Sizes[i];
  auto inSight = [&](int i) {
    // The index check also sends views of removed rows to the bin. A row merely touching an edge
    // is out of sight.
    return i >= 0 && i < count && tops[i] + m_Sizes[i] > m_Offset && tops[i] < m_Offset + viewportHeight;
  };
  for (auto& view : m_Visible) {
    if (inSight(view->ItemIndex)) {
      keep.push_back(std::move(view));
      continue;
    }
    if (view->root) view->root->SetActive(false);
    m_Bin.push_back(std::move(view));
  }
  m_Visible = std::move(keep);
  for (int i = 0; i < count; ++i) {
    if (!inSight(i)) continue;
    bool shown = std::any_of(m_Visible.begin(), m_Visible.end(), [i](auto& v) { return v->ItemIndex == i; });
    if (shown) continue;
    auto view = TakeView(i);
    view->ItemIndex = i;
    view->root->SetActive(true);
    UpdateViewsHolder(*view);
    // Measured after binding, because the height may depend on the content.
    m_Sizes[i] = ItemSize(*view);
    m_Visible.push_back(std::move(view));
  }
  // Height 0 is the viewport's middle. At offset 0, a first row of 346 in a viewport of 1400 is
  // centred at 700 - 173 = 527.
  for (auto& view : m_Visible)
    view->root->localPosition.y =
        viewportHeight / 2.f - (tops[view->ItemIndex] - m_Offset) - m_Sizes[view->ItemIndex] / 2.f;
}
