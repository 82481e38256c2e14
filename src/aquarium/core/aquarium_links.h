#pragma once
// What the aquarium asks of features and services that it doesn't own:
// daily-task progress, rewarded videos and the reward pop-up. Their owners
// install these at start-up; until then a task report is dropped, a video
// gives no answer (as an ad layer that is not up) and no pop-up shows.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "home/reward_data.h"

struct AquariumLinks {
  // TaskManager.UpdateTaskProgress: the task kind by name, and the amount.
  std::function<void(const std::string& task, int amount)> taskProgress;
  // A rewarded video for a placement; the callback gets whether it was earned.
  std::function<void(const std::string& placement, std::function<void(bool)> done)> showRewardedAd;
  // The reward pop-up: rows, start and end (world), tap to go on.
  std::function<void(const std::vector<RewardData>& rewards, glm::vec3 start, glm::vec3 end, bool needClick)>
      showGetReward;

  static AquariumLinks& Get();
  void TaskProgress(const std::string& task, int amount) const {
    if (taskProgress) taskProgress(task, amount);
  }
};
