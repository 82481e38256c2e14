/*
 * Turns the running board into JSON for a probe: goals, remaining tiles, elevators and game state.
 * Describe walks the level's model and adds screen data from a tile's view where one matches.
 * FaceOnCanvas gives the face's bounds, and TapPoint searches those bounds for a spot where the UI
 * raycast really reaches that card. Positions are worked out in canvas units and reported in
 * screen pixels.
 */
#include "board/view/board_probe.h"

#include <algorithm>

#include "board/view/board_host.h"
#include "board/view/card.h"
#include "board/view/card_constant.h"
#include "board/view/card_controller.h"
#include "board/view/common_card.h"
#include "board/view/special_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_frame.h"

namespace {
constexpr int kSamples = 5;

json::Value Triple(Vector3Int v) { return json::Array{v.x, v.y, v.z}; }

// The face's four corners in canvas space.
Rect FaceOnCanvas(const Card& card) {
  glm::vec2 half = CardConstant::FaceSize(card.m_CardData->Size()) * 0.5f;
  // Starts inside out, so the first corner sets both bounds. Transforming all four corners keeps
  // the box right for a rotated tile, where two opposite corners would not be enough.
  Rect out{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (glm::vec2 corner : {-half, half, glm::vec2(-half.x, half.y), glm::vec2(half.x, -half.y)}) {
    glm::vec2 c = input::WorldToCanvas(card.GetNode().LocalToWorld(glm::vec3(corner, 0.f)));
    out.min = glm::min(out.min, c), out.max = glm::max(out.max, c);
  }
  return out;
}

json::Array Goals(LevelData& level) {
  json::Array goals;
  for (auto& target : level.GetTargetList()) {
    // The count is given as stored, so a met goal may show 0 or less.
    json::Object goal{{"kind", std::string(SpecialTypeName(target->m_SpecialType))},
                      {"count", target->m_Count}};
    if (target->m_SpecialType == SpecialType::NormalValue) {
      json::Array faces;
      for (auto& entry : target->normal) faces.push_back(json::Array{entry.Value, entry.Count});
      goal.emplace_back("faces", std::move(faces));
    }
    goals.push_back(std::move(goal));
  }
  return goals;
}
}  // namespace

namespace board_probe {

// Gives a screen point, or none when the card has no data, is not active, or no sample reaches it.
// The raycast asks the shared UI frame, which Describe collects before its first call.
std::optional<glm::vec2> TapPoint(const Card& card) {
  if (!card.m_CardData || card.m_CardState != CardState::Active || !card.GetNode().ActiveInHierarchy())
    return {};
  Rect face = FaceOnCanvas(card);
  // Points inward from the edges, centre first; the frame's own raycast says
  // what a tap there would reach (tiles above, the tutorial's mask, dialogs).
  for (int r = 0; r <= kSamples; ++r)
    for (int c = 0; c <= kSamples; ++c) {
      // The integer division r / 2 steps outward on alternating sides: r from 0 to 5 gives u =
      // 0.5, 0.5, 0.65, 0.35, 0.8, 0.2. Samples therefore stay well inside the face's edges.
      float u = 0.5f + (r % 2 ? -1.f : 1.f) * (r / 2) / float(kSamples + 1) * 0.9f;
      float v = 0.5f + (c % 2 ? -1.f : 1.f) * (c / 2) / float(kSamples + 1) * 0.9f;
      glm::vec2 p = face.min + (face.max - face.min) * glm::vec2(u, v);
      // A finger reaches only what is on the screen.
      glm::vec2 screen = input::CanvasToScreen(p);
      glm::ivec2 size = input::ScreenSize();
      if (screen.x < 0 || screen.y < 0 || screen.x >= size.x || screen.y >= size.y) continue;
      const ui::FrameItem* hit = ui::Frame::Get().Raycast(p);
      // The hit graphic may be a child of the card, so its owner is looked up through its parents;
      // another card's graphic on top fails the comparison.
      if (hit && hit->graphic && hit->graphic->GetNode().GetInParent<Card>() == &card)
        return input::CanvasToScreen(p);
    }
  return {};
}

probe::Answer Describe(const CardController& controller) {
  LevelData* level = controller.GetLevelData();
  if (!level) return {{}, "no level is loaded"};
  ui::Frame::Get().Collect();
  json::Array tiles;
  SpecialManager& registry = SpecialManager::Instance();
  for (auto& slot : level->CardDic()) {
    CardData& tile = *slot.value;
    // Tiles already found stay in the dictionary but are left out of the answer.
    if (tile.IsFind()) continue;
    json::Object entry{{"pos", Triple(tile.Pos())},
                       {"size", Triple(tile.Size())},
                       {"kind", std::string(SpecialTypeName(tile.GetSpecialType()))},
                       {"face", tile.Value()},
                       {"free", !tile.GetIsCovered()}};
    bool drop = false;  // the water-drop marker shows on the tile
    // The view is looked up by position, so it must also hold this very tile's data. Otherwise the
    // entry keeps its model fields and gets no rect or tap.
    if (Card* view = registry.GetCard(tile.Pos()); view && view->m_CardData == &tile) {
      // Where the face shows, in screen pixels: [x, y, w, h], origin top left.
      Rect face = FaceOnCanvas(*view);
      glm::vec2 a = input::CanvasToScreen(face.min), b = input::CanvasToScreen(face.max);
      // Ordered again after the conversion, since an axis that flips between canvas and screen
      // would swap the corners. Adding 0.5 before the cast rounds to the nearest pixel: 10.6
      // becomes 11.
      glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
      entry.emplace_back("rect", json::Array{int(lo.x + 0.5f), int(lo.y + 0.5f), int(hi.x - lo.x + 0.5f),
                                             int(hi.y - lo.y + 0.5f)});
      // A missing "tap" means no sampled point reaches the tile, even if "free" is true.
      if (auto tap = TapPoint(*view))
        entry.emplace_back("tap", json::Array{int(tap->x + 0.5f), int(tap->y + 0.5f)});
      // The flashlight's shade over a covered tile.
      if (const auto* common = dynamic_cast<const CommonCard*>(view)) {
        entry.emplace_back("shaded", common->ShadeShown());
        entry.emplace_back("goal", common->GoalShown());
        drop = common->DropShown();
      }
    }
    // Written for each listed tile, false when no common card shows it, unlike "shaded" and
    // "goal", which are then absent.
    entry.emplace_back("drop", drop);
    tiles.push_back(std::move(entry));
  }
  json::Array elevators;
  for (auto& slot : level->ElevatorDic()) {
    ElevatorData& e = *slot.value;
    if (e.IsFind()) continue;
    elevators.push_back(json::Object{{"pos", Triple(e.Pos())}, {"height", e.Height()}, {"up", e.IsUp()}});
  }
  probe::Answer answer;
  answer.fields = {{"level", level->Level().id},
                   {"state", GameStateName(controller.Host().GetGameState())},
                   {"goals", Goals(*level)},
                   {"tiles", std::move(tiles)},
                   {"elevators", std::move(elevators)}};
  return answer;
}

}  // namespace board_probe
