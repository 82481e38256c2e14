/*
 * Places ready-made items along one axis and shows only those near the viewport. Init sets up the
 * scroll view once; ShowList then measures, wires and parents the items and sizes the content to
 * fit them. Scrolling and the timed move both end in UpdateCheck, which switches items on or off
 * from their stored positions and the content's current offset.
 */
#include "framework/ui/circular_items_scroll_rect.h"

#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "framework/ui/scroll_list_setup.h"

using scroll_list::kTopLeft;

void CircularItemsScrollRect::Init(ItemCallback callback) {
  ItemCallBacks = std::move(callback);
  // A later Init only swaps the callback. Items already wired use the new one too, since their
  // handlers read ItemCallBacks at click time.
  if (m_isInited) return;
  m_isInited = true;
  scroll_list::Parts parts =
      scroll_list::SetUp(*this, m_CellGameObject.Get(), [this](glm::vec2 v) { ScrollRectListener(v); });
  m_ScrollRect = parts.scroll, m_Content = parts.content;
  m_CellObjectWidth = parts.cellSize.x, m_CellObjectHeight = parts.cellSize.y;
}

glm::vec2 CircularItemsScrollRect::ViewSize() const { return GetNode().RectSize(); }

// run is the length used so far, carried from item to item by the caller. With one column, Top 20,
// spacing 10 and heights 100 and 150, the first item lies at y -20 and leaves run at 120; the
// second lies at -130 and leaves 280.
glm::vec3 CircularItemsScrollRect::CulCellPosition(Node& item, int i, float& run) const {
  run += i == 0 ? Top : m_Spacing;
  glm::vec2 size = item.RectSize();
  auto column = static_cast<float>(i % m_Row);
  glm::vec3 pos;
  if (Vertical()) {
    pos = {column * (size.x + m_Spacing), -run, 0.f};
    run += size.y;
  } else {
    pos = {run, -column * (size.y + m_Spacing), 0.f};
    run += size.x;
  }
  return pos;
}

glm::vec2 CircularItemsScrollRect::CulContentPosition(int k) const {
  if (k <= 0 || static_cast<size_t>(k) >= m_CellInfos.size() || !m_Content) return {0.f, 0.f};
  glm::vec2 view = ViewSize(), content = m_Content->RectSize();
  const CellInfo& cell = m_CellInfos[static_cast<size_t>(k)];
  // Cells lie at negative y, so the negated value is the scroll offset. The limit keeps the last
  // items from being pulled past the end of the content.
  if (Vertical()) return {0.f, std::min(-cell.pos.y, content.y - view.y)};
  return {-std::min(cell.pos.x, content.x - view.x), 0.f};
}

bool CircularItemsScrollRect::IsOutRange(float p) const {
  if (!m_Content) return true;
  glm::vec2 view = ViewSize();
  if (Vertical()) {
    // The item's top edge relative to the viewport's. With a measured cell height of 200 and a
    // view height of 1000, an item counts as in range while this lies between -1000 and 200.
    float s = m_Content->AnchoredPosition().y + p;
    return s > m_CellObjectHeight || s < -view.y;
  }
  float s = m_Content->AnchoredPosition().x + p;
  return s < -2.f * m_CellObjectWidth || s > view.x + m_CellObjectWidth;
}

// The shop's items call back from their buy buttons; a collection bar's
// from its one button.
void CircularItemsScrollRect::Wire(Node& item, int i) {
  std::vector<Button*> buttons = item.GetAllInChildren<Button>(true);
  auto call = [this, i](Node* target) {
    // The click may come after the node has gone, so the handler keeps a Ref and checks it.
    Ref<Node> ref(target);
    return [this, ref, i] {
      if (ref && ItemCallBacks) ItemCallBacks(*ref, i);
    };
  };
  if (ItemType == CircularItemType::CollectionBarItem) {
    if (!buttons.empty()) buttons.front()->onClick.Add(*this, call(&item));
    return;
  }
  for (Button* button : buttons) {
    Node& node = button->GetNode();
    const std::string& name = node.Name();
    // The callback gets the item rather than the button: one level up for the first two names, two
    // levels up for ImgMore. Buttons with other names stay unwired.
    if ((name == "Btn" || name == "BtnPrice") && node.Parent())
      button->onClick.Add(*this, call(node.Parent()));
    else if (name == "ImgMore" && node.Parent() && node.Parent()->Parent())
      button->onClick.Add(*this, call(node.Parent()->Parent()));
  }
}

// An empty list leaves the old one standing. The nodes passed in must be new ones, since those of
// the previous list are destroyed first.
void CircularItemsScrollRect::ShowList(const std::vector<Node*>& items, int index) {
  if (items.empty()) return;
  for (CellInfo& cell : m_CellInfos)
    if (cell.itemObj) cell.itemObj->Destroy();
  int count = static_cast<int>(items.size());
  index = std::clamp(index, 0, count - 1);
  m_CellInfos.assign(items.size(), {});
  float run = 0.f;
  for (int i = 0; i < count; ++i) {
    Node& item = *items[static_cast<size_t>(i)];
    CellInfo& cell = m_CellInfos[static_cast<size_t>(i)];
    cell.pos = CulCellPosition(item, i, run);
    cell.itemObj = &item;
    cell.Index = i;
    glm::vec2 size = item.RectSize();
    cell.Hight = size.y, cell.Width = size.x;
    item.SetAnchoredPosition({0.f, 0.f});
    Wire(item, i);
  }
  if (m_Content) {
    glm::vec2 view = ViewSize();
    glm::vec2 size = m_Content->RectSize();
    if (Vertical())
      size.y = std::max(run + Bottom, view.y);
    else
      size.x = std::max(run + Bottom, view.x);
    // The size must be set before CulContentPosition, which reads it to limit the start offset.
    m_Content->sizeDelta = size;
    m_Content->SetAnchoredPosition(CulContentPosition(index));
    for (CellInfo& cell : m_CellInfos) {
      cell.itemObj->SetParent(m_Content.Get());
      cell.itemObj->SetAnchoredPosition(glm::vec2(cell.pos));
      cell.itemObj->pivot = kTopLeft;
    }
  }
  m_IsInited = true;
  UpdateCheck();
}

void CircularItemsScrollRect::UpdateCheck() {
  for (CellInfo& cell : m_CellInfos)
    if (cell.itemObj) cell.itemObj->SetActive(!IsOutRange(Vertical() ? cell.pos.y : cell.pos.x));
}

void CircularItemsScrollRect::ScrollRectListener(glm::vec2) { UpdateCheck(); }

void CircularItemsScrollRect::TweenMoveToPos(int index, float delayTime) {
  if (!m_Content) return;
  glm::vec2 target = CulContentPosition(index);
  if (delayTime == 0.f) {
    m_Content->SetAnchoredPosition(target);
    return;
  }
  // Two moves at once would pull the content to different targets.
  m_Move.Stop();
  m_Move = StartRoutine(MoveTo(target, delayTime));
}

// Each frame covers a share of what is left, so the move slows towards its
// end and arrives exactly at delayTime.
Routine CircularItemsScrollRect::MoveTo(glm::vec2 target, float delayTime) {
  if (m_ScrollRect) m_ScrollRect->SetEnabled(false);
  float elapsed = 0.f;
  double last = Clock::Get().GameTime();
  for (;;) {
    co_await EndOfFrame();
    double now = Clock::Get().GameTime();
    elapsed += static_cast<float>(now - last);
    last = now;
    if (!m_Content) co_return;
    if (elapsed >= delayTime) {
      m_Content->SetAnchoredPosition(target);
      UpdateCheck();
      break;
    }
    glm::vec2 current = m_Content->AnchoredPosition();
    // The share itself grows with time. With delayTime 1 and frames of 0.25 s, the distance left
    // is 75%, then 37.5%, then about 9.4%, and the last frame sets the target itself.
    m_Content->SetAnchoredPosition(current + (target - current) * std::clamp(elapsed / delayTime, 0.f, 1.f));
    UpdateCheck();
  }
  m_Move = {};
  if (m_ScrollRect) m_ScrollRect->SetEnabled(true);
}
