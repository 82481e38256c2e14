/*
 * Reads the packed sprite rows from JSON and indexes them by key. Load parses the lists, then
 * SetUp derives the tables from them; the tables hold copies, so a list changed later needs SetUp
 * again.
 */
#include "framework/media/sprite_assets.h"

#include "framework/core/resources.h"
#include "framework/data/json_util.h"

SpriteAssets SpriteAssets::Load() {
  SpriteAssets holder;
  if (std::optional<std::string> text = Resources::LoadText(kResource))
    if (auto read = JsonUtil::DeserializeJsonToObj<SpriteAssets>(*text)) holder = std::move(*read);
  // Runs after a failed read as well: the default holder has empty lists and so ends with empty
  // tables.
  holder.SetUp();
  return holder;
}

void SpriteAssets::SetUp() {
  m_PropDic.clear();
  m_PropCardDic.clear();
  m_WinStreakDic.clear();
  m_ShopItemDic.clear();
  m_EggDic.clear();
  _mapAreaDic.clear();
  m_BgDic.clear();
  for (const PropConfig& row : m_PropList) m_PropDic[row.m_PropType] = row;
  for (const PropCardConfig& row : m_PropCardList) m_PropCardDic[row.m_PropType] = row.m_Sprite;
  for (const WinStreakConfig& row : m_WinStreakList) m_WinStreakDic[row.m_Level] = row;
  for (const ShopItemConfig& row : m_ShopItemList) m_ShopItemDic[row.m_ShopItemType] = row.m_Sprite;
  for (const EggConfig& row : m_eggList) m_EggDic[row.m_eggLevel] = row.m_Sprite;
  for (const MapAreaConfig& row : _mapAreaList) _mapAreaDic[row.MapID] = row.SprMapArea;
  for (const BgConfig& row : _bgList) m_BgDic[row.m_Id] = row.m_Sprite;
}
