#include "framework/media/sprite_assets.h"

#include "framework/core/resources.h"
#include "framework/data/json_util.h"

SpriteAssets SpriteAssets::Load() {
  SpriteAssets holder;
  if (std::optional<std::string> text = Resources::LoadText(kResource))
    if (auto read = JsonUtil::DeserializeJsonToObj<SpriteAssets>(*text)) holder = std::move(*read);
  holder.SetUp();
  return holder;
}

void SpriteAssets::SetUp() {
  _mapAreaDic.clear();
  m_BgDic.clear();
  for (const MapAreaConfig& row : _mapAreaList) _mapAreaDic[row.MapID] = row.SprMapArea;
  for (const BgConfig& row : _bgList) m_BgDic[row.m_Id] = row.m_Sprite;
}
