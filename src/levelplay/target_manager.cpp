/*
 * Keeps the goal bar: TargetItem draws one goal with its icon and its count or check mark, and
 * TargetManager owns the row of them. Init with a goal list fills the row from a pool, after which
 * two events drive it: UpdateTargetData changes a count, and TargetFlyAni flies the items in from
 * the streamer. Items are found by kind, by face value for NormalValue goals, or by their place in
 * the row for the flight, so the three containers must be filled and cleared together.
 */
#include "levelplay/target_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/model/card_data.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/event_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/ui/kit/stack.h"

namespace {
constexpr int kPoolSize = 3;
// Any season or any flower: each of the four has its own picture, and the
// goal shows the first.
constexpr int kFirstOfFour = 1;

std::string GoalFaceSprite(int face) {
  // These two faces use a sprite number of ten times the face plus one; any other face uses its
  // own number.
  if (face == kSeasonFace || face == kFlowerFace)
    return fmt::format("tiles/face_{}", face * 10 + kFirstOfFour);
  return fmt::format("tiles/face_{}", face);
}
constexpr float kFlyGap = 0.1f;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyStartScale = 1.2f;

void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}
}  // namespace

// --- TargetItem ---

void TargetItem::Show(std::shared_ptr<TargetData> goal, int index) {
  // Both texts go off because a pooled item may last have shown a kind that uses the other one,
  // and UpdateCount touches only the text of the current kind.
  if (m_CountText) m_CountText->GetNode().SetActive(false);
  if (m_MahjongCountText) m_MahjongCountText->GetNode().SetActive(false);
  targetData = std::move(goal);
  normalIndex = index;
  // Needs targetData and normalIndex already set, since the face picture comes from GetValue, and
  // must precede UpdateCount, which picks its text by the kind stored here.
  CheckIsTarget(targetData->m_SpecialType);
  bool normal = targetData->m_SpecialType == SpecialType::NormalValue;
  // A NormalValue goal has a count for each face; other kinds, or an index past the list, use the
  // goal's own count.
  int count = normal && index < static_cast<int>(targetData->normal.size()) ? targetData->normal[index].Count
                                                                            : targetData->m_Count;
  UpdateCount(count);
}

void TargetItem::CheckIsTarget(SpecialType kind) {
  m_SpecialType = kind;
  SetShown(m_Obj, true);
  // A reused item may still show the icon of its previous goal, so all icons go off before one is
  // turned on.
  for (const Ref<Node>* icon : {&m_CardObj, &m_FishObj, &m_AutoTargetObj, &m_FishPondObj, &m_MultilayerObj,
                                &m_MoveTargetObj, &m_TurnOverObj, &m_NormalObj})
    SetShown(*icon, false);
  switch (kind) {
    case SpecialType::None:
      SetShown(m_CardObj, true);
      break;
    case SpecialType::Target:
      SetShown(m_FishObj, true);
      break;
    case SpecialType::AutoClearTarget:
      SetShown(m_AutoTargetObj, true);
      break;
    case SpecialType::Fishpond:
      SetShown(m_FishPondObj, true);
      break;
    case SpecialType::Multilayer:
      SetShown(m_MultilayerObj, true);
      break;
    case SpecialType::MoveTarget:
      SetShown(m_MoveTargetObj, true);
      break;
    case SpecialType::TurnOverTarget:
      SetShown(m_TurnOverObj, true);
      break;
    case SpecialType::NormalValue:
      SetShown(m_NormalObj, true);
      if (m_NormalImg) m_NormalImg->SetSprite(GoalFaceSprite(GetValue()));
      break;
    default:
      // A kind without an icon hides the whole content, count included.
      SetShown(m_Obj, false);
      break;
  }
}

// A count of 3 reads "x3" or "3", depending on X_Count; anything below 1 swaps the number for the
// check mark.
void TargetItem::UpdateCount(int count) {
  Text* text = GetCountText();
  if (count < 1) {
    SetShown(m_FinishIcon, true);
    if (text) text->GetNode().SetActive(false);
    return;
  }
  SetShown(m_FinishIcon, false);
  if (!text) return;
  text->GetNode().SetActive(true);
  text->SetText(X_Count ? fmt::format("x{}", count) : std::to_string(count));
}

void TargetItem::Hide() { SetShown(m_Obj, false); }

Text* TargetItem::GetCountText() const {
  return (m_SpecialType == SpecialType::None ? m_MahjongCountText : m_CountText).TryGet();
}

// Gives 0 when there is no goal or no face entry at this index, as for goals of other kinds
// without entries.
int TargetItem::GetValue() const {
  if (!targetData || normalIndex >= static_cast<int>(targetData->normal.size())) return 0;
  return targetData->normal[normalIndex].Value;
}

glm::vec3 TargetItem::GetTargetPos() const {
  // The layout puts the icons of all kinds at the same spot, so this one's position serves for
  // each kind, even while it is hidden.
  return m_AutoTargetObj ? m_AutoTargetObj->WorldPosition() : GetNode().WorldPosition();
}

// --- TargetManager ---

void TargetManager::OnCreate() {
  auto& bus = EventManager::Instance();
  bus.RegisterEvent(events::UpdateTargetData, this, events::UpdateTargetData.data(),
                    [this](const EventInfo& e) { UpdateTargetData(e); });
  bus.RegisterEvent(events::TargetFlyAni, this, events::TargetFlyAni.data(),
                    [this](const EventInfo& e) { TargetFlyAni(e); });
}

// The handlers capture this, so they must be gone before the manager is.
void TargetManager::OnDestroy() { EventManager::Instance().RemoveAll(this); }

// Prepares three hidden items in advance; TakeItem builds more when a level needs them.
void TargetManager::Init() {
  m_TargetItemPool.clear();
  m_TargetItemDic.clear();
  NormalTargetItemLists.clear();
  NowTargetItemTrans.clear();
  if (!m_TargetItem || !m_TargetParent) return;
  for (int i = 0; i < kPoolSize; ++i) {
    TargetItem& item = m_TargetItem(*m_TargetParent);
    item.GetNode().SetActive(false);
    m_TargetItemPool.emplace_back(item);
  }
}

// Skips pooled items that no longer exist. The caller must have checked m_TargetItem and
// m_TargetParent, as both are used here unchecked once the pool is empty.
TargetItem& TargetManager::TakeItem() {
  while (!m_TargetItemPool.empty()) {
    Ref<TargetItem> item = m_TargetItemPool.front();
    m_TargetItemPool.erase(m_TargetItemPool.begin());
    if (item) return *item;
  }
  return m_TargetItem(*m_TargetParent);
}

void TargetManager::Init(int, const std::vector<std::shared_ptr<TargetData>>& goals, bool difficulty) {
  m_DifficultyLevel = difficulty;
  // Gathers the items kept by kind into the other list, so that one loop hides them all and
  // returns them to the pool.
  for (auto& [kind, item] : m_TargetItemDic) NormalTargetItemLists.push_back(item);
  for (Ref<TargetItem>& item : NormalTargetItemLists) {
    if (!item) continue;
    item->GetNode().SetActive(false);
    m_TargetItemPool.push_back(item);
  }
  m_TargetItemDic.clear();
  NormalTargetItemLists.clear();
  NowTargetItemTrans.clear();
  if (!m_TargetItem || !m_TargetParent) return;
  for (const auto& goal : goals) {
    bool normal = goal->m_SpecialType == SpecialType::NormalValue;
    int items = normal ? static_cast<int>(goal->normal.size()) : 1;
    for (int i = 0; i < items; ++i) {
      TargetItem& item = TakeItem();
      item.GetNode().SetActive(true);
      item.Show(goal, i);
      // Several NormalValue items share one kind and are told apart by face, so they go into a
      // list; the other kinds are looked up by kind.
      if (normal)
        NormalTargetItemLists.emplace_back(item);
      else
        m_TargetItemDic[goal->m_SpecialType] = Ref<TargetItem>(item);
      // Keeps the order of the goals, on which TargetFlyAni relies to match points with items.
      NowTargetItemTrans.emplace_back(item);
    }
  }
  FitItems();
}

// Shrinks the row to m_FitWidth but never enlarges it; a width of zero or less turns the fitting
// off.
void TargetManager::FitItems() {
  if (m_FitWidth <= 0.f || !m_TargetParent) return;
  const kit::Stack* stack = m_TargetParent->Get<kit::Stack>();
  float gap = stack ? stack->spacing : 0.f;
  // The loop adds a gap with each item, one more than there are between them. Three items of 180
  // with a gap of 30 give -30 + 3 * 210 = 600, and a fit width of 500 then scales the row by 0.83.
  float width = -gap;
  for (const Ref<TargetItem>& item : NowTargetItemTrans)
    if (item) width += item->GetNode().RectSize().x + gap;
  float scale = width > m_FitWidth ? m_FitWidth / width : 1.f;
  m_TargetParent->localScale = glm::vec3(scale, scale, 1.f);
}

TargetItem* TargetManager::ItemOf(SpecialType kind) const {
  auto it = m_TargetItemDic.find(kind);
  return it == m_TargetItemDic.end() ? nullptr : it->second.TryGet();
}

// Falls back to the centre of the row for a kind that has no item in the map, which includes
// NormalValue, and to the origin without a row.
glm::vec3 TargetManager::GetTargetPos(SpecialType kind) const {
  if (TargetItem* item = ItemOf(kind)) return item->GetTargetPos();
  return m_TargetParent ? m_TargetParent->WorldPosition() : glm::vec3(0.f);
}

float TargetManager::GetDelayTime(SpecialType kind) {
  if (kind == SpecialType::AutoClearTarget) return kAutoClearDelay;
  if (kind == SpecialType::Multilayer) return kMultilayerDelay;
  return 0.f;
}

// Expects the kind, the new count and, for NormalValue, the face; an event lacking one of these is
// ignored.
void TargetManager::UpdateTargetData(const EventInfo& e) {
  const SpecialType* kind = e.At<SpecialType>(0);
  const int* count = e.At<int>(1);
  if (!kind || !count) return;
  if (*kind == SpecialType::NormalValue) {
    const int* face = e.At<int>(2);
    if (!face) return;
    for (Ref<TargetItem>& item : NormalTargetItemLists)
      if (item && item->GetValue() == *face) {
        // The first item with this face takes the count, and the search ends there.
        item->UpdateCount(*count);
        return;
      }
    return;
  }
  TargetItem* item = ItemOf(*kind);
  if (!item) return;
  float delay = GetDelayTime(*kind);
  if (delay <= 0.f) {
    item->UpdateCount(*count);
    return;
  }
  // The item may be destroyed during the delay, so the call holds a Ref and tests it; the count is
  // copied because the pointer leads into the event.
  Ref<TargetItem> ref(item);
  int value = *count;
  Invoke(delay, [ref, value] {
    if (ref) ref->UpdateCount(value);
  });
}

// The streamer hands over world points of its items (not screen points),
// so the flights end right at every screen size.
void TargetManager::TargetFlyAni(const EventInfo& e) {
  const std::vector<glm::vec3>* points = e.Get<std::vector<glm::vec3>>();
  if (!points) return;
  for (size_t i = 0; i < NowTargetItemTrans.size(); ++i) {
    if (i >= points->size()) {
      logging::Error("targets pos count != target count");
      // Items beyond the last point stay where they are, without a flight.
      continue;
    }
    Ref<TargetItem> item = NowTargetItemTrans[i];
    if (!item) continue;
    Node* content = item->GetNode().Find("Content");
    if (!content) continue;
    // Only the content moves; the item itself keeps its slot in the row, so the layout and the
    // other items are undisturbed.
    content->SetWorldPosition((*points)[i]);
    content->localScale = glm::vec3(kFlyStartScale);
    content->SetActive(true);
    auto seq = tween::NewSequence();
    // Local zero is where the layout placed the content, so each flight ends in its own item's
    // slot.
    seq.Append(tween::LocalMove(content, glm::vec3(0.f), kFlySeconds).Ease(Ease::InQuad));
    seq.Join(tween::Scale(content, 1.f, kFlySeconds).Ease(Ease::Linear));
    seq.AppendCallback(
        *this, [] { AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::target_fly_finish); });
    // Staggers the flights by 0.1 s: the third item waits 0.2 s at the streamer's point, already
    // enlarged, and lands at 0.7 s.
    seq.Delay(static_cast<float>(i) * kFlyGap);
  }
}
