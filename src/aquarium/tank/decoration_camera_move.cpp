/*
 * Works out where the tank view may stand along x and moves it there. OnStart records the area
 * markers and the bounds through InitPos, then restores the saved x after a short delay. An unlock
 * event recomputes the right bound and glides to the unlocked area, clamped to the bounds.
 * SetScenePos goes the other way and stores the x of the area nearest the camera.
 */
#include "aquarium/tank/decoration_camera_move.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "framework/media/scene_asset_manager.h"

namespace {
constexpr std::string_view kUnlockEvent = events::UnlockMapArea;
constexpr int kSecondEdgeLevel = 25;  // from here the second edge marker bounds the view
constexpr int kThirdEdgeLevel = 61;
constexpr int kDragLevel = 25;
}  // namespace

int DecorationCameraMove::PlayerLevel() { return LevelManager::Instance().GetPlayerData().PlayerLevel; }

void DecorationCameraMove::OnCreate() {
  // OnDestroy has to pass the same event, owner and key to take this handler off; the handler
  // captures this and must not outlive the component.
  EventManager::Instance().RegisterEvent(kUnlockEvent, this, kUnlockEvent.data(),
                                         [this](const EventInfo& e) { OnUnlockMapArea(e); });
  _scenePosData = StatusManager::PlayerScenePosData();
}

void DecorationCameraMove::OnDestroy() {
  if (EventManager::CheckInstance())
    EventManager::Instance().RemoveEvent(kUnlockEvent, this, kUnlockEvent.data());
}

void DecorationCameraMove::OnStart() {
  SceneAssetManager::Instance();
  SetSceneDrag(false);
  InitPos();
  Invoke(kScenePosDelay, [this] { InitScenePos(); });
}

float DecorationCameraMove::ScreenX(float worldX) const {
  float camX = Camera3D ? Camera3D->WorldPosition().x : 0.f;
  // With the camera at 0, world x 5.5 gives 5.5 / 11 * 1080 + 540 = 1080, the screen's right edge;
  // WorldX turns 1080 back into 5.5.
  return (worldX - camX) / viewWidth * screenWidth + screenWidth / 2;
}

float DecorationCameraMove::WorldX(float screenX) const {
  float camX = Camera3D ? Camera3D->WorldPosition().x : 0.f;
  return (screenX - screenWidth / 2) / screenWidth * viewWidth + camX;
}

void DecorationCameraMove::InitPos() {
  // Area numbers start at 1, so marker 0 belongs to area 1. A null centre marker leaves its area
  // out of the map, and MoveToDecoration then ignores that area.
  for (size_t k = 0; k < _centerAreaTrans.size(); ++k) {
    int area = static_cast<int>(k) + 1;
    if (_centerAreaTrans[k])
      _centerPosDic[area] = {_centerAreaTrans[k]->WorldPosition().x, _startPos.y, _startPos.z};
    if (k < _edgeAreaTrans.size() && _edgeAreaTrans[k])
      _edgePosDic[area] = {_edgeAreaTrans[k]->WorldPosition().x, _startPos.y, _startPos.z};
  }
  if (_centerAreaTrans.empty()) return;
  _minScreenX = ScreenX(_startPos.x);
  _minX = WorldX(_minScreenX);
  SetMaxX();
}

void DecorationCameraMove::SetMaxX() {
  int level = PlayerLevel();
  // Levels up to 24 use marker 0, levels 25 to 60 marker 1, and 61 on marker 2.
  size_t edge = level < kSecondEdgeLevel ? 0 : level < kThirdEdgeLevel ? 1 : 2;
  // An area without its markers keeps the bound it has.
  if (edge >= _edgeAreaTrans.size() || !_edgeAreaTrans[edge]) return;
  // Taking off half a screen stops the view's right edge, not its centre, at the marker: a marker
  // at 20 gives _maxX = 20 - 5.5 = 14.5, wherever the camera stands.
  _maxScreenX = ScreenX(_edgeAreaTrans[edge]->WorldPosition().x) - screenWidth / 2;
  _maxX = WorldX(_maxScreenX);
}

void DecorationCameraMove::InitScenePos() {
  float x = _scenePosData ? _scenePosData->ScenePosX : 0.f;
  for (const Ref<Node>& node : {Camera3D, _fishFlockView}) {
    if (!node) continue;
    glm::vec3 p = node->WorldPosition();
    node->SetWorldPosition({x, p.y, p.z});
  }
}

void DecorationCameraMove::SetSceneDrag(bool) {
  // Nothing drags the view yet; the flag only falls, and only early players.
  _canDrag = _canDrag && PlayerLevel() >= kDragLevel;
}

void DecorationCameraMove::MoveToDecoration(int areaID) {
  SetSceneDrag(false);
  auto it = _centerPosDic.find(areaID);
  if (it == _centerPosDic.end()) return;
  float x = it->second.x;
  if (x < _minX) x = _minX;
  if (x > _maxX) x = _maxX;
  glm::vec3 here = GetNode().WorldPosition();
  tween::Move(GetNode(), {x, here.y, here.z}, kGlideSeconds).Ease(Ease::OutQuad).OnComplete(*this, [this] {
    SetSceneDrag(false);
  });
  if (_fishFlockView) {
    glm::vec3 view = _fishFlockView->WorldPosition();
    tween::Move(_fishFlockView, {x, view.y, view.z}, kGlideSeconds).Ease(Ease::OutQuad);
  }
}

void DecorationCameraMove::OnUnlockMapArea(const EventInfo& info) {
  // The bound comes first, since MoveToDecoration clamps to _maxX and would otherwise stop at the
  // old level's limit.
  SetMaxX();
  if (const auto* unlock = info.Get<GEvent_UnlockMapArea>()) MoveToDecoration(unlock->MapAreaID);
}

void DecorationCameraMove::SetScenePos() {
  if (_centerAreaTrans.empty() || !_scenePosData) return;
  float camX = Camera3D ? Camera3D->WorldPosition().x : 0.f;
  size_t best = 0;
  float bestGap = INFINITY;
  for (size_t k = 0; k < _centerAreaTrans.size(); ++k) {
    if (!_centerAreaTrans[k]) continue;
    float gap = std::abs(_centerAreaTrans[k]->WorldPosition().x - camX);
    // With markers at 0 and 20 and the camera at 12, the gaps are 12 and 8, so area 2 wins and x =
    // 20 is stored. On a tie the lower area stays.
    if (gap < bestGap) bestGap = gap, best = k;
  }
  _mapAreaID = static_cast<int>(best) + 1;
  _scenePosData->ScenePosX = _centerAreaTrans[best]->WorldPosition().x;
  _scenePosData->UpdateSelf();
}
