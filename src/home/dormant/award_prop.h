#pragma once
// One reward icon of the award box: the prop's picture with its count on a
// spinning glow; it floats while it waits and fades as it is claimed.
// Built by Build; only the award box makes them.
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/prop_type.h"

class AwardProp : public Component {
 public:
  Ref<Image> ImgLight, Img;
  Ref<Text> TextCount;
  Ref<Node> RectParticleTrail, P_trail_end;
  Ref<::CanvasGroup> _contentCanvasGroup;

  static AwardProp& Build(Node& parent);

  PropType GetPropType() const { return _propType; }
  // Whether the particle trail shows while the icon flies.
  void ShowParticleTrail(bool show);
  void SetData(PropType type, int count);
  static std::string GetUnconsumeLifeTime(int minutes);
  // The count as the icons show it: a time left for unlimited lives.
  static std::string CountText(PropType type, int count);
  void PlayUpDownTween();
  void StopUpDownTween();
  void PlayHiddenAni();
  void RefreshParticleTrail();

  void OnCreate() override;

 private:
  PropType _propType = PropType::None;
  bool _showParticleTrail = false;
  std::string _propCountStr;
  tween::Tween _upDownTween;
};
