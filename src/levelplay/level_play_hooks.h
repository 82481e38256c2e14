#pragma once
// What level play asks of the service layer and of features that sit beside
// it: remote values, the ad facade and the removal of ads. The start-up
// installs the real answers; until then (and in unit tests) the stand-ins
// below answer, which are the remote defaults and "no ad shown". A check
// after boot fails on any stand-in left in place.
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/hook.h"
#include "framework/core/remote_values.h"

struct LevelPlayHooks {
  // Remote values, read anew at each use.
  Hook<long()> haveFailGroup = [] { return long(remote::kHaveFailGroup.fallback); };
  Hook<long()> highlightGroup = [] { return long(remote::kHighlightGroup.fallback); };
  Hook<long()> streakLevel = [] { return long(remote::kStreakLevel.fallback); };
  Hook<long()> interstitialLevel = [] { return long(remote::kInterstitialLevel.fallback); };
  Hook<long()> bannerLevel = [] { return long(remote::kBannerLevel.fallback); };

  Hook<bool()> isRemoveAd = [] { return false; };
  Hook<void(std::string_view placement)> showInterstitial = [](std::string_view) {};
  Hook<void()> showBanner = [] {};
  Hook<void()> hideBanner = [] {};
  // Calls `done` with true only when the reward was earned.
  Hook<void(std::string_view placement, std::function<void(bool)> done)> showRewardedAd =
      [](std::string_view, std::function<void(bool)> done) { done(false); };

  // Scene changes go through the start-up's scene manager.
  Hook<void(std::function<void()> done)> loadGameScene = [](std::function<void()>) {};
  Hook<void(std::function<void()> done)> loadHomeScene = [](std::function<void()>) {};
  // The lives dialog belongs to the home screen.
  Hook<void(bool hard)> openLifeDialog = [](bool) {};

  static LevelPlayHooks& Get() {
    static LevelPlayHooks hooks;
    return hooks;
  }
};
