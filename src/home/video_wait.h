#pragma once
// A rewarded video asked for in the first moments of a start, before the ad
// layer holds one, waits for it a few seconds, saying so on screen, instead
// of being refused at once. The start-up's video hook goes through here.
#include <string_view>

#include "home/reward_video.h"

void ShowRewardedWhenReady(std::string_view placement, RewardVideoHandler handler);

inline constexpr std::string_view kVideoLoading = "Loading the video...";
