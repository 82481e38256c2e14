#pragma once
// Keeps the tank's 3D camera and fish view over the right map area: it
// restores their saved x when the tank starts, works out how far right the
// view may go by the player's level, and glides to an area when one is
// unlocked. One component in the tank; the home tank has a single area, so
// the camera stays at x = 0 there.
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "aquarium/scene_pos_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/core/event_manager.h"

class Node;

class DecorationCameraMove : public Component {
 public:
  static constexpr float kGlideSeconds = 0.6f;
  static constexpr float kScenePosDelay = 0.05f;

  int MapAreaID() const { return _mapAreaID; }
  void MoveToDecoration(int areaID);
  void OnUnlockMapArea(const EventInfo& info);
  void SetSceneDrag(bool canDrag);
  void InitPos();
  void SetMaxX();
  void InitScenePos();
  void SetScenePos();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // The camera's projection along x: screen units of `screenWidth` across
  // `viewWidth` world units, centred on the camera.
  float ScreenX(float worldX) const;
  float WorldX(float screenX) const;

  glm::vec3 _currentPos{0.f}, _lastPos{0.f};
  float _timer = 0.f;
  float _offsetTime = 0.1f;
  float _speed = 0.45f;
  float _minX = 0.f;
  float _maxX = 40.f;
  glm::vec3 _startPos{0.f, 10.6f, -38.f};
  float _minScreenX = 0.f, _maxScreenX = 0.f;
  bool _canDrag = true;
  Ref<Node> _fishFlockView;
  std::vector<Ref<Node>> _centerAreaTrans;
  std::vector<Ref<Node>> _edgeAreaTrans;
  std::map<int, glm::vec3> _centerPosDic, _edgePosDic;
  std::shared_ptr<ScenePosData> _scenePosData;
  int _mapAreaID = 1;
  Ref<Node> Camera3D;
  // The screen the projection maps onto, and the world width it shows.
  int screenWidth = 1080, screenHeight = 1920;
  float viewWidth = 11.f;

 private:
  static int PlayerLevel();
};
