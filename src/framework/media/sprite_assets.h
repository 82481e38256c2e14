#pragma once
// The sprite rows packed with the app ("Asset/SpriteAssets"): which picture
// of the baked atlases stands behind each prop, prop tile face, win-streak
// level, shop item, egg level, map area and aquarium background. The rows
// are content; AssetsManager owns the one holder and reads it as it starts.
#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "framework/data/prop_type.h"

enum class EggLevel { Level1 = 1, Level2 = 2, Level3 = 3, Level4 = 4 };

struct SpriteAssets {
  static constexpr const char* kResource = "Asset/SpriteAssets";

  struct PropConfig {
    PropType m_PropType = PropType::None;
    std::string m_Sprite, m_BigSprite;
    void Describe(json::Fields& f) {
      f("m_PropType", m_PropType);
      f("m_Sprite", m_Sprite);
      f("m_BigSprite", m_BigSprite);
    }
  };
  // A prop that stands on the board as a tile, and its tile face.
  struct PropCardConfig {
    PropType m_PropType = PropType::None;
    std::string m_Sprite;
    void Describe(json::Fields& f) {
      f("m_PropType", m_PropType);
      f("m_Sprite", m_Sprite);
    }
  };
  struct WinStreakConfig {
    int m_Level = 0;
    std::string m_Sprite, m_ResultSprite;
    void Describe(json::Fields& f) {
      f("m_Level", m_Level);
      f("m_Sprite", m_Sprite);
      f("m_ResultSprite", m_ResultSprite);
    }
  };
  // Keyed by the catalogue entry's name ("Coin200", "GiftPack4", ...).
  struct ShopItemConfig {
    std::string m_ShopItemType;
    std::string m_Sprite;
    void Describe(json::Fields& f) {
      f("m_ShopItemType", m_ShopItemType);
      f("m_Sprite", m_Sprite);
    }
  };
  struct EggConfig {
    EggLevel m_eggLevel = EggLevel::Level1;
    std::string m_Sprite;
    void Describe(json::Fields& f) {
      f("m_eggLevel", m_eggLevel);
      f("m_Sprite", m_Sprite);
    }
  };

  struct MapAreaConfig {
    int MapID = 0;
    std::string SprMapArea;
    void Describe(json::Fields& f) {
      f("MapID", MapID);
      f("SprMapArea", SprMapArea);
    }
  };
  struct BgConfig {
    int m_Id = 0;
    std::string m_Sprite;
    void Describe(json::Fields& f) {
      f("m_Id", m_Id);
      f("m_Sprite", m_Sprite);
    }
  };

  std::vector<PropConfig> m_PropList;
  std::vector<PropCardConfig> m_PropCardList;
  std::vector<WinStreakConfig> m_WinStreakList;
  std::vector<ShopItemConfig> m_ShopItemList;
  std::vector<EggConfig> m_eggList;
  std::vector<MapAreaConfig> _mapAreaList;
  std::vector<BgConfig> _bgList;
  // The tables, built from the lists in list order (a later row of the same
  // key wins).
  std::map<PropType, PropConfig> m_PropDic;
  std::map<PropType, std::string> m_PropCardDic;
  std::map<int, WinStreakConfig> m_WinStreakDic;
  std::map<std::string, std::string, std::less<>> m_ShopItemDic;
  std::map<EggLevel, std::string> m_EggDic;
  std::map<int, std::string> _mapAreaDic;
  std::map<int, std::string> m_BgDic;

  void Describe(json::Fields& f) {
    f("m_PropList", m_PropList);
    f("m_PropCardList", m_PropCardList);
    f("m_WinStreakList", m_WinStreakList);
    f("m_ShopItemList", m_ShopItemList);
    f("m_eggList", m_eggList);
    f("_mapAreaList", _mapAreaList);
    f("_bgList", _bgList);
  }

  // The packed rows with their tables; no rows when the resource is
  // missing or unreadable.
  static SpriteAssets Load();
  void SetUp();
};
