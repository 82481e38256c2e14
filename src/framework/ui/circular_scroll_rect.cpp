/*
 * Shows a long list of equal cells with nodes for the visible ones only. ShowList computes a
 * position for each index and gives nodes to the cells in range; on scrolling, UpdateCheck returns
 * nodes that leave the view to a pool and hands them to cells that enter it. The fill callback
 * runs whenever a cell gets a node, so a node must be filled completely each time. A fast scroll
 * also starts a watcher that checks once more when the list settles.
 */
#include "framework/ui/circular_scroll_rect.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "framework/ui/scroll_list_setup.h"

namespace {
// The fling watcher stops once the list moves less than this between steps.
constexpr float kSettled = 0.01f;
}  // namespace

void CircularScrollRect::Init(FillCallback callback) {
  m_FunCallback = std::move(callback);
  if (m_isInited) return;
  m_isInited = true;
  scroll_list::Parts parts =
      scroll_list::SetUp(*this, m_CellGameObject.Get(), [this](glm::vec2 v) { ScrollRectListener(v); });
  m_ScrollRect = parts.scroll, m_Content = parts.content;
  m_CellObjectWidth = parts.cellSize.x, m_CellObjectHeight = parts.cellSize.y;
  if (Node* cell = m_CellGameObject.Get()) cell->SetAnchoredPosition({0.f, 0.f});
  if (m_Content) m_ContentWidth = parts.contentSize.x, m_ContentHeight = parts.contentSize.y;
}

glm::vec2 CircularScrollRect::ViewSize() const { return GetNode().RectSize(); }

glm::vec3 CircularScrollRect::CulCellPosition(int i) const {
  int line = i / m_Row, column = i % m_Row;
  float w = m_CellObjectWidth + m_Spacing, h = m_CellObjectHeight + m_Spacing;
  if (Vertical()) return {static_cast<float>(column) * w, -(Top + static_cast<float>(line) * h), 0.f};
  return {Top + static_cast<float>(line) * w, -static_cast<float>(column) * h, 0.f};
}

void CircularScrollRect::CulContentSize(int num) {
  // A partly filled line counts in full: 7 cells with m_Row 3 take 3 lines. The length never falls
  // below the view's, which keeps the scroll limits in CulContentPosition from going negative.
  float lines = std::ceil(static_cast<float>(num) / static_cast<float>(m_Row));
  float cell = Vertical() ? m_CellObjectHeight : m_CellObjectWidth;
  float view = Vertical() ? ViewSize().y : ViewSize().x;
  float length = std::max(Top + lines * (cell + m_Spacing) + Bottom, view);
  if (Vertical())
    m_ContentHeight = length;
  else
    m_ContentWidth = length;
  if (m_Content) m_Content->sizeDelta = {m_ContentWidth, m_ContentHeight};
}

glm::vec2 CircularScrollRect::CulContentPosition(int k) const {
  if (k <= 0) return {0.f, 0.f};
  glm::vec2 view = ViewSize();
  if (Vertical()) {
    float y = static_cast<float>((k - 1) / m_Row) * (m_CellObjectHeight + m_Spacing);
    return {0.f, std::min(y, m_ContentHeight - view.y)};
  }
  float x = static_cast<float>(k / m_Row) * (m_CellObjectWidth + m_Spacing);
  return {-std::min(x, m_ContentWidth - view.x), 0.f};
}

bool CircularScrollRect::IsOutRange(float p) const {
  if (!m_Content) return true;
  glm::vec2 view = ViewSize();
  if (Vertical()) {
    float s = m_Content->AnchoredPosition().y + p;
    return s > m_CellObjectHeight || s < -view.y;
  }
  float s = m_Content->AnchoredPosition().x + p;
  return s < -m_CellObjectWidth || s > view.x;
}

Node* CircularScrollRect::GetPoolsObj() {
  Node* obj = nullptr;
  // Pooled nodes may have been destroyed in the meantime, so dead entries are dropped until a live
  // one turns up. Without one the builder makes a new node; without a builder the result is null
  // and the cell stays empty.
  while (!obj && !poolsObj.empty()) {
    obj = poolsObj.back().Get();
    poolsObj.pop_back();
  }
  if (!obj && m_CellBuilder && m_Content) obj = &m_CellBuilder(*m_Content);
  if (!obj) return nullptr;
  obj->SetParent(m_Content.Get());
  obj->localScale = glm::vec3(1.f);
  obj->localPosition = glm::vec3(0.f);
  obj->SetActive(true);
  return obj;
}

// Leaves cell.obj set. A caller that keeps the cell must clear it, or the cell would go on using a
// node that the pool may hand to another.
void CircularScrollRect::SetPoolsObj(CellInfo& cell) {
  if (Node* obj = cell.obj.Get()) {
    poolsObj.emplace_back(obj);
    obj->SetActive(false);
  }
}

void CircularScrollRect::FuncCallback(CellInfo& info, bool, bool) {
  if (Node* obj = info.obj.Get(); obj && m_FunCallback) m_FunCallback(*obj, info.Index);
}

void CircularScrollRect::ShowList(int num, int index) {
  if (num <= 0) return;
  m_MinIndex = m_MaxIndex = -1;
  CulContentSize(num);
  // Needs the new content length from CulContentSize, and must precede the range tests below,
  // which read the content's position.
  if (m_Content) m_Content->SetAnchoredPosition(CulContentPosition(std::clamp(index, 0, num - 1)));
  int keep = 0;
  if (m_IsInited) {
    if (m_IsClearList) {
      for (CellInfo& cell : m_CellInfos) SetPoolsObj(cell), cell.obj = {};
    } else {
      // Cells present in both lists keep their nodes and are only refilled. Going from 10 cells to
      // 6 keeps the first 6 and pools the nodes of the other 4.
      keep = std::min(num, static_cast<int>(m_CellInfos.size()));
      for (size_t i = static_cast<size_t>(keep); i < m_CellInfos.size(); ++i) SetPoolsObj(m_CellInfos[i]);
    }
  }
  std::vector<CellInfo> cells(static_cast<size_t>(num));
  auto record = [this](int i) {
    if (m_MinIndex < 0) m_MinIndex = i;
    m_MaxIndex = i;
  };
  auto place = [this](CellInfo& cell) {
    Node& obj = *cell.obj;
    obj.SetAnchoredPosition(glm::vec2(cell.pos));
    obj.SetName(std::to_string(cell.Index));
    obj.SetActive(true);
    FuncCallback(cell);
  };
  for (int i = 0; i < num; ++i) {
    CellInfo& cell = cells[static_cast<size_t>(i)];
    bool old = i < keep;
    if (old) {
      cell = m_CellInfos[static_cast<size_t>(i)];
    } else {
      cell.pos = CulCellPosition(i);
      cell.Index = i;
    }
    float p = Vertical() ? cell.pos.y : cell.pos.x;
    if (IsOutRange(p)) {
      if (old) SetPoolsObj(cell), cell.obj = {};
      continue;
    }
    record(i);
    if (!cell.obj) cell.obj = GetPoolsObj();
    if (cell.obj) place(cell);
  }
  // Until here m_CellInfos holds the previous list, so a fill callback that calls UpdateCell
  // during ShowList reaches the old cells.
  m_CellInfos = std::move(cells);
  m_MaxCount = num;
  m_IsInited = true;
}

void CircularScrollRect::UpdateList() {
  for (CellInfo& cell : m_CellInfos)
    if (cell.obj && !IsOutRange(Vertical() ? cell.pos.y : cell.pos.x)) FuncCallback(cell);
}

// A cell without a node needs no refill now: it is filled when it scrolls into view.
void CircularScrollRect::UpdateCell(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_CellInfos.size()) return;
  CellInfo& cell = m_CellInfos[static_cast<size_t>(index)];
  if (cell.obj && !IsOutRange(Vertical() ? cell.pos.y : cell.pos.x)) FuncCallback(cell);
}

void CircularScrollRect::UpdateCheck() {
  // Cells go in index order, so a node released by an early cell can serve a later one in the same
  // pass.
  for (CellInfo& cell : m_CellInfos) {
    bool out = IsOutRange(Vertical() ? cell.pos.y : cell.pos.x);
    if (out && cell.obj) {
      SetPoolsObj(cell);
      cell.obj = {};
    } else if (!out && !cell.obj) {
      cell.obj = GetPoolsObj();
      if (!cell.obj) continue;
      cell.obj->localPosition = cell.pos;
      cell.obj->SetName(std::to_string(cell.Index));
      FuncCallback(cell);
    }
  }
}

void CircularScrollRect::ScrollRectListener(glm::vec2) {
  UpdateCheck();
  if (m_stopCheck.Running() || !m_ScrollRect) return;
  glm::vec2 v = m_ScrollRect->Velocity();
  if (std::abs(v.x) > kFlingSpeed || std::abs(v.y) > kFlingSpeed)
    m_stopCheck = StartRoutine(ScrollValueStop());
}

Routine CircularScrollRect::ScrollValueStop() {
  // A start value far from real positions lets the loop run at least once: from (0, 0.5) the
  // distance is about 1.8.
  glm::vec2 last(-1.f);
  while (m_ScrollRect && glm::distance(last, m_ScrollRect->NormalizedPosition()) >= kSettled) {
    last = m_ScrollRect->NormalizedPosition();
    co_await NextFrame();
  }
  if (m_ScrollRect) {
    glm::vec2 v = m_ScrollRect->Velocity();
    logging::Info("2::m_ScrollRect.velocity:({}, {})", v.x, v.y);
  }
  UpdateCheck();
  // Frees the handle so that the next fling can start a watcher.
  m_stopCheck = {};
}

void CircularScrollRect::TweenMoveToPos(int index, float delayTime, std::function<void()> action) {
  if (!m_Content) return;
  if (m_ScrollRect) m_ScrollRect->SetEnabled(false);
  m_MoveToPosTween.Stop();
  m_MoveToPosTween = tween::AnchorMove(*m_Content, CulContentPosition(index), delayTime);
  // The tween moves the content itself, so each step must hand nodes to the cells coming into
  // view.
  m_MoveToPosTween.OnUpdate(*this, [this] { UpdateCheck(); });
  m_MoveToPosTween.OnComplete(*this, [this, action = std::move(action)] {
    UpdateCheck();
    if (m_ScrollRect) m_ScrollRect->SetEnabled(true);
    // Runs last, when the cells are in place and scrolling is on again, so it may start another
    // move.
    if (action) action();
  });
}
