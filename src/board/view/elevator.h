#pragma once
// The view of an elevator (pillar): a column of layers under the tiles it
// carries, with an arrow that shows where it moves next. The registry pools
// it and stands it first in its seat, beneath the seat's tiles.
#include "board/model/elevator_data.h"
#include "engine/anim/clip_player.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Image;

class Elevator : public Component {
 public:
  ElevatorData* m_Data = nullptr;
  int m_Height = 0;
  Ref<Node> m_Layers;  // one layer picture per level of height
  Ref<Image> m_Arrow;
  Ref<ClipPlayer> m_ElevatorAni;  // a clip per height and one per change

  void Init(ElevatorData& data);
  void UpdateHeight(float time);
  void SitUp(Node& parent);
  void Recycle() { m_Data = nullptr; }

 private:
  void ShowArrow();
};
