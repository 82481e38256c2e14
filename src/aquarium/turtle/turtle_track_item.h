#pragma once
// The turtle's offer bubble over the visiting turtle: the rewards of the
// offered row, a bar of the time left and a tap that asks for the video.
// The overlay makes it from the template when the turtle has come in and
// destroys it when the offer ends.
#include <functional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "framework/core/event_manager.h"
#include "framework/ui/button_touch_effect.h"

class RewardItem;

class TurtleTrackItem : public Component {
 public:
  static constexpr float kScaleSeconds = 0.3f;

  Ref<Node> m_Rect;
  Ref<ButtonTouchEffect> m_RewardBtn;
  Ref<Node> m_RewardUI;
  Ref<Node> m_PlusObj;
  std::vector<Ref<RewardItem>> m_RewardItemList;
  Ref<Image> m_ProgressImage;

  static TurtleTrackItem& Build(Node& parent);

  void OnCreate() override;
  void OnDestroy() override;
  void InitUI();
  void PlayShowAni();
  void PlayHideAni(std::function<void()> done);
  void OnClickBtn();
  void OnClickTurtle(const EventInfo&) { OnClickBtn(); }
  glm::vec3 GetCenterPos() const { return m_RewardUI->WorldPosition(); }

 private:
  void DoProgressAni();
  tween::Tween m_ScaleSeq, m_ProgressSeq;
};
