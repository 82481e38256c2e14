/*
 * Gathers the board's remaining tiles and the record of its last deal into one JSON object, with
 * the caller supplying the elapsed time.
 */
#include "tools/levelset/deal_report.h"

#include "engine/core/json.h"

namespace {

json::Value PosValue(Vector3Int p) { return json::Array{p.x, p.y, p.z}; }

}  // namespace

std::string DealReportLine(const LevelData& board, int64_t micros) {
  const LevelCreator::RunReport& run = board.LastDeal();
  json::Array tiles;
  for (Vector3Int p : board.RemainPosList()) {
    // Used without a null check, so each position in RemainPosList must have a card.
    const CardData* c = board.Card(p);
    json::Array faces;
    for (int f : c->ShownFaces()) faces.push_back(f);
    json::Object tile{{"pos", PosValue(p)},
                      {"size", PosValue(c->Size())},
                      {"kind", std::string(SpecialTypeName(c->GetSpecialType()))},
                      {"faces", std::move(faces)}};
    tiles.push_back(std::move(tile));
  }
  json::Array order;
  // A step with no second tile, marked by NullV3Int, gets a JSON null there, so each entry keeps
  // two elements.
  for (const PosPair& e : run.order)
    order.push_back(
        json::Array{PosValue(e.first), e.second == NullV3Int ? json::Value() : PosValue(e.second)});
  json::Object line{{"sort", run.sort},
                    {"nodes", run.nodes},
                    {"micros", micros},
                    {"tiles", std::move(tiles)},
                    {"order", std::move(order)}};
  return json::Value(std::move(line)).Dump();
}
