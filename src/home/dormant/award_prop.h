#pragma once
// One reward icon of the award box: the prop's picture with its count on a
// spinning glow; it floats while it waits and fades as it is claimed.
// Built by Build; only the award box makes them.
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
  void SetData(PropType type, int count);
  static std::string GetUnconsumeLifeTime(int minutes);
  void PlayUpDownTween();
  void StopUpDownTween();
  void PlayHiddenAni();

  void OnCreate() override;

 private:
  PropType _propType = PropType::None;
  tween::Tween _upDownTween;
};
