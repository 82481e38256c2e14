#pragma once
// Rewarded videos as the home features ask for them. The start-up installs
// the ads facade's call here; the handler gets true only when the reward was
// earned. Until it is installed no video shows and the handler is not called,
// as when the ad layer has not started.
#include <functional>
#include <string_view>

using RewardVideoHandler = std::function<void(bool earned)>;
using RewardVideoShow = std::function<void(std::string_view placement, RewardVideoHandler handler)>;

RewardVideoShow& RewardVideoHook();
void ShowRewardedAd(std::string_view placement, RewardVideoHandler handler);

inline constexpr std::string_view kVideoUnavailable = "Sorry, a video isn't available at this time.";
