#pragma once
// A reward icon for tips: the prop's picture at its own size over an "x"
// count. Built by Build and owned by the dialog that lists the rewards.
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/prop_type.h"

class AwardPropTip : public Component {
 public:
  Ref<Image> Img;
  Ref<Text> TextCount;

  static AwardPropTip& Build(Node& parent);

  PropType GetPropType() const { return _propType; }
  void SetData(PropType type, int count);
  static std::string GetUnconsumeLifeTime(int minutes);

 private:
  PropType _propType = PropType::None;
  std::string _propCountStr;
};
