#pragma once
// How the live features show granted rewards flying from a point: the home
// screen's reward pop-up, which the start-up installs here. The rewards are
// granted before the call; until a pop-up is installed the tap and close
// actions run at once, so every chain that waits on them goes on.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "home/reward_data.h"

struct RewardPopRequest {
  std::vector<RewardData> rewards;
  glm::vec3 start{0.f};
  glm::vec3 end{0.f};
  std::function<void()> onClick;
  std::function<void()> onClose;
  bool needClick = true;
};

std::function<void(RewardPopRequest)>& RewardPopHook();
void ShowRewardPop(RewardPopRequest request);
