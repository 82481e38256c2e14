#pragma once
// The badge on the home screen's fish-list button: how many unlocked
// backgrounds the player has not chosen yet. Added to the button by the
// aquarium when the home screen is built.
#include "engine/ui/text.h"

class FishUnlockRedPoint : public Component {
 public:
  Ref<Node> m_RedPoint;
  Ref<Text> m_CountText;
  bool m_ShowNum = true;
  bool m_UpdateOldData = false;
  bool IsHaveRedPoint = false;

  static FishUnlockRedPoint& Build(Node& button);
  static int GetUnlockCount();

  void OnCreate() override;
  void OnDestroy() override;
  void SetCount(int count);
  void UpdateOldUnlockRedPoint();
};
