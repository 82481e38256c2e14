#pragma once
// The badge on the home screen's feed button: the free feeds left today on
// a red point, or the video mark once they are used. Added to the button by
// the aquarium when the home screen is built.
#include "engine/ui/text.h"

class FeedRedPoint : public Component {
 public:
  Ref<Node> m_RedPoint;
  Ref<Text> m_CountText;
  Ref<Node> m_AdObj;

  static FeedRedPoint& Build(Node& button);

  void OnCreate() override;
  void OnDestroy() override;
  void OnAppPause(bool paused) override;
  void Refresh();
};
