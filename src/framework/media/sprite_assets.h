#pragma once
// The sprite rows packed with the app ("Asset/SpriteAssets"): which picture
// stands behind each aquarium background id and each map area id. The rows
// are content; AssetsManager owns the one holder and reads it as it starts.
#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"

struct SpriteAssets {
  static constexpr const char* kResource = "Asset/SpriteAssets";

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

  std::vector<MapAreaConfig> _mapAreaList;
  std::vector<BgConfig> _bgList;
  // Sprite keys by id, built from the lists in list order (a later row of
  // the same id wins).
  std::map<int, std::string> _mapAreaDic;
  std::map<int, std::string> m_BgDic;

  void Describe(json::Fields& f) {
    f("_mapAreaList", _mapAreaList);
    f("_bgList", _bgList);
  }

  // The packed rows with their tables; no rows when the resource is
  // missing or unreadable.
  static SpriteAssets Load();
  void SetUp();
};
