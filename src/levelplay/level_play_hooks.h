#pragma once
// What level play asks of the service layer and of features that sit beside
// it: remote values, the ad facade and the removal of ads. The start-up
// installs the real answers; until then (and in tests) the defaults below
// stand, which are the remote defaults and "no ad shown".
#include <functional>
#include <string>
#include <string_view>

struct LevelPlayHooks {
  // Remote values, read anew at each use.
  std::function<long()> haveFailGroup = [] { return 1L; };
  std::function<long()> highlightGroup = [] { return 2L; };
  std::function<long()> streakLevel = [] { return 30L; };
  std::function<long()> interstitialLevel = [] { return 4L; };
  std::function<long()> bannerLevel = [] { return 3L; };

  std::function<bool()> isRemoveAd = [] { return false; };
  std::function<void(std::string_view placement)> showInterstitial = [](std::string_view) {};
  std::function<void()> showBanner = [] {};
  std::function<void()> hideBanner = [] {};
  // Calls `done` with true only when the reward was earned.
  std::function<void(std::string_view placement, std::function<void(bool)> done)> showRewardedAd =
      [](std::string_view, std::function<void(bool)> done) { done(false); };

  // Scene changes go through the start-up's scene manager.
  std::function<void(std::function<void()> done)> loadGameScene = [](std::function<void()>) {};
  std::function<void(std::function<void()> done)> loadHomeScene = [](std::function<void()>) {};
  // The lives dialog belongs to the home screen.
  std::function<void(bool hard)> openLifeDialog = [](bool) {};

  static LevelPlayHooks& Get() {
    static LevelPlayHooks hooks;
    return hooks;
  }
};
