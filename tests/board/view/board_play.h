#pragma once
// A player for the board tests: takes free pairs, fires prop tiles, aims
// lightning and swap tiles, all by taps at the tiles' tap points, until the
// level ends or nothing more can be done.
#include "board/view/board_fixture.h"

struct BoardPlayer {
  BoardFixture& f;
  LevelData& data;

  std::vector<CardData*> FreeTiles() {
    std::vector<CardData*> out;
    for (auto& slot : data.CardDic())
      if (slot.value->IsLive() && !slot.value->GetIsCovered()) out.push_back(slot.value);
    return out;
  }
  CardData* FreeOf(bool (*pred)(SpecialType)) {
    for (CardData* t : FreeTiles())
      if (pred(t->GetSpecialType())) return t;
    return nullptr;
  }
  bool TapWhenReady(Vector3Int pos) {
    f.Run([&] { return f.TapPoint(pos).has_value(); }, 3.f);
    return f.TapTile(pos);
  }
  // One move: a pair, else a prop tile; false when none could be made.
  bool Move() {
    if (CardData* prop = FreeOf(SpecialTypeManager::IsSingleClickProp)) return TapWhenReady(prop->Pos());
    if (CardData* aim = FreeOf(SpecialTypeManager::IsSingleSelectProp)) {
      for (CardData* target : FreeTiles())
        if (target != aim && SpecialTypeManager::IsPairCard(target->GetSpecialType()))
          return TapWhenReady(aim->Pos()) && TapWhenReady(target->Pos());
    }
    if (auto pair = f.FreePair(data)) return TapWhenReady(pair->first) && TapWhenReady(pair->second);
    return false;
  }
  // Plays until the level ends; gives the number of moves made.
  std::string shots;  // a name: pictures through the play
  int PlayToEnd(float limitSeconds = 240.f) {
    int moves = 0;
    int frame = 0;
    for (int guard = 0; guard < int(limitSeconds * 2) && f.host->Ends() == 0; ++guard) {
      if (Move()) ++moves;
      for (int i = 0; i < 30; ++i) {
        f.scene.Step();
        if (!shots.empty() && i % 10 == 5 && frame++ < 60)
          f.Shot(shots + "_" + std::to_string(1000 + frame).substr(1));
      }
      f.Run([&] { return f.controller.Settled() && f.host->GetGameState() != GameState::Lock; }, 8.f);
    }
    f.Settle();
    return moves;
  }
};
