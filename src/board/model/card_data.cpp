/*
 * Holds the faces of a tile and decides which two tiles pair. A multilayer tile is first filled
 * through SetValue, one face a call, and then gives its layers up through ShowMultiValue, which
 * moves the next stacked face into the current one. The layer count is the fill target during the
 * first phase and the least stack size for showing in the second, so its value depends on how far
 * the tile has come.
 */
#include "board/model/card_data.h"

#include <algorithm>

CardData::CardData(SpecialType specialType, Vector3Int pos, int value)
    : CellData(specialType, {1, 1, 1}, pos) {
  m_Value = value;
  // The base constructor only stored the kind; this call also sets the turn-over flag or prepares
  // the face stack.
  SetSpecialType(specialType);
}

CardData::CardData(SpecialType specialType, int value, int iconValue) : CellData(specialType) {
  m_Value = value;
  m_IconValue = iconValue;
  SetSpecialType(specialType);
}

void CardData::SetSpecialType(SpecialType specialType) {
  m_SpecialType = specialType;
  if (specialType == SpecialType::TurnOverTarget) m_IsTurnOver = true;
  if (specialType == SpecialType::Multilayer) {
    m_HasStack = true;
    m_MultiValueList.clear();
    m_ValueCount = kMultilayerLayers;
  }
}

bool CardData::SetValue(int value) {
  if (m_SpecialType != SpecialType::Multilayer) {
    m_Value = value;
    return value != 0;
  }
  m_HasStack = true;
  m_MultiValueList.push_back(value);
  if (static_cast<int>(m_MultiValueList.size()) < m_ValueCount) return false;
  // The first two faces return false and the third meets the target of 3. Lowering the count to 1
  // lets ShowMultiValue go on when 2 and then 1 faces are left.
  m_ValueCount = 1;
  return true;
}

std::shared_ptr<CardData> CardData::ShowMultiValue() {
  if (m_SpecialType != SpecialType::Multilayer) return nullptr;
  // The layer handed out carries the face shown until now. It is an ordinary tile already marked
  // found, so it does not count as live.
  auto layer = std::make_shared<CardData>(SpecialType::None, m_Pos, m_Value);
  layer->SetIsFind(true);
  if (!m_MultiValueList.empty() && static_cast<int>(m_MultiValueList.size()) >= m_ValueCount) {
    m_Value = m_MultiValueList.front();
    m_MultiValueList.erase(m_MultiValueList.begin());
  }
  return layer;
}

bool CardData::TryRemoveMultiValue(int value) {
  if (m_SpecialType != SpecialType::Multilayer || m_MultiValueList.empty()) return false;
  auto it = std::find(m_MultiValueList.begin(), m_MultiValueList.end(), value);
  if (it == m_MultiValueList.end()) return false;
  m_MultiValueList.erase(it);
  --m_ValueCount;
  return true;
}

void CardData::RestoreMultiValue(int value, size_t index) {
  // An index past the end is pulled back to append: index 5 on a stack of two becomes 2.
  index = std::min(index, m_MultiValueList.size());
  m_MultiValueList.insert(m_MultiValueList.begin() + static_cast<std::ptrdiff_t>(index), value);
  ++m_ValueCount;
}

std::vector<int> CardData::GetValueList() {
  std::vector<int> out;
  if (m_Value > 0) out.push_back(m_Value);
  // Unlike ShownFaces, this empties the tile: the current face and the stack are both gone
  // afterwards.
  m_Value = 0;
  out.insert(out.end(), m_MultiValueList.begin(), m_MultiValueList.end());
  m_MultiValueList.clear();
  return out;
}

std::vector<int> CardData::ShownFaces() const {
  std::vector<int> out;
  if (m_Value > 0) out.push_back(m_Value);
  out.insert(out.end(), m_MultiValueList.begin(), m_MultiValueList.end());
  return out;
}

void CardData::SetSwitchCardData(SpecialType specialType, int value, int icon, bool turnOver,
                                 bool waterDrop) {
  // The kind is written directly, so the side effects of SetSpecialType do not run and the
  // turn-over flag is the caller's.
  m_SpecialType = specialType;
  m_Value = value;
  m_IconValue = icon;
  m_IsTurnOver = turnOver;
  m_HasWaterDrop = waterDrop;
}

void CardData::Set(const CardData& other) {
  m_Size = other.m_Size;
  m_SpecialType = other.m_SpecialType;
  m_Value = other.m_Value;
  m_IconValue = other.m_IconValue;
}

std::shared_ptr<CardData> CardData::Clone() const {
  auto c = std::make_shared<CardData>(m_SpecialType, m_Pos, m_Value);
  c->m_Size = m_Size;
  c->m_IconValue = m_IconValue;
  c->m_IsFind = m_IsFind;
  c->m_IsCovered = m_IsCovered;
  c->m_IsTop = m_IsTop;
  c->m_IsTurnOver = m_IsTurnOver;
  if (m_HasStack) {
    c->m_HasStack = true;
    c->m_MultiValueList.insert(c->m_MultiValueList.end(), m_MultiValueList.begin(), m_MultiValueList.end());
  }
  // The constructor gave a multilayer clone a count of 3, so the real count has to be written
  // after it.
  c->m_ValueCount = m_ValueCount;
  return c;
}

bool CardData::HasOneHighCard() const {
  int live = 0;
  for (const CellData* c : m_HighCellList) {
    // An elevator above rules the tile out at once, whether it is live or found.
    if (c->GetSpecialType() == SpecialType::Pillar) return false;
    if (c->IsLive()) ++live;
  }
  return live == 1;
}

std::vector<Vector3Int> CardData::GetBottomList(int findIndex) const {
  std::vector<Vector3Int> out;
  // findIndex is compared with z, so it names a layer of the board and not a place in the list.
  for (const CellData* c : m_LowCellList)
    if (c->IsLive() && SpecialTypeManager::IsCard(c->GetSpecialType()) && c->Pos().z == findIndex)
      out.push_back(c->Pos());
  return out;
}

bool CardData::CheckCanPair(const CardData* a, const CardData* b) {
  if (!a || !b || a == b) return false;
  SpecialType ta = a->GetSpecialType();
  SpecialType tb = b->GetSpecialType();
  if (SpecialTypeManager::IsValuePairCard(ta) && SpecialTypeManager::IsValuePairCard(tb))
    return a->m_Value == b->m_Value;
  // Kinds that pair by type ignore the faces, while the value kinds above ignore the picture: two
  // of those with face 35 pair even when their icon values differ. One tile of each sort never
  // pairs.
  if (SpecialTypeManager::IsTypePairCard(ta) && SpecialTypeManager::IsTypePairCard(tb)) return ta == tb;
  return false;
}
