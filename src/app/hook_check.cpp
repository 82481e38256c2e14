/*
 * Collects the names of start-up calls that are still not installed, so that a check after boot
 * can report them. MissingHooks goes through the hook tables one after another and hands each
 * entry's state to a local check, which records a name only when the hook is absent. None of the
 * hooks is called along the way, and an empty result means that every listed one is in place.
 */
#include "app/hook_check.h"

#include "aquarium/core/aquarium_links.h"
#include "board/model/level_data.h"
#include "framework/core/analytics_hook.h"
#include "framework/data/data_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/quest_report.h"
#include "home/home_hooks.h"
#include "home/store_purchase.h"
#include "levelplay/level_play_hooks.h"

namespace app {

namespace {

// Chooses at compile time how to ask a hook: a type with its own Installed() answers for itself,
// and one without it, such as std::function, is converted to bool. The branch not taken is never
// instantiated, so a hook type needs only one of the two forms.
template <class F>
bool Installed(const F& hook) {
  if constexpr (requires { hook.Installed(); })
    return hook.Installed();
  else
    return static_cast<bool>(hook);
}

}  // namespace

std::vector<std::string> MissingHooks() {
  std::vector<std::string> missing;
  auto check = [&missing](const char* name, bool installed) {
    if (!installed) missing.emplace_back(name);
  };
// The name comes from the tokens as written, so the local reference is part of it:
// LUMBREL_HOOK(home, feed) reports "home.feed", and renaming the variable changes the report.
#define LUMBREL_HOOK(owner, field) check(#owner "." #field, Installed(owner.field))
  const AnalyticsHook& analytics = AnalyticsHook::Get();
  LUMBREL_HOOK(analytics, sendEvent);
  LUMBREL_HOOK(analytics, earn);
  LUMBREL_HOOK(analytics, spend);
  const StorePurchaseHooks& store = StorePurchaseHooks::Get();
  LUMBREL_HOOK(store, initiate);
  LUMBREL_HOOK(store, localizedPrice);
  LUMBREL_HOOK(store, isInitialized);
  const HomeHooks& home = HomeHooks::Get();
  LUMBREL_HOOK(home, showEnterGameDialog);
  LUMBREL_HOOK(home, reduceLife);
  LUMBREL_HOOK(home, initDailySignIn);
  LUMBREL_HOOK(home, isTodaySigned);
  LUMBREL_HOOK(home, isPlayedGame);
  LUMBREL_HOOK(home, canShowDailyDialog);
  LUMBREL_HOOK(home, setCanShowDailyDialog);
  LUMBREL_HOOK(home, dailyRefreshRemainTime);
  LUMBREL_HOOK(home, openDailyReward);
  LUMBREL_HOOK(home, winStreakRemainTime);
  LUMBREL_HOOK(home, winStreakNewSeason);
  LUMBREL_HOOK(home, openWinStreak);
  LUMBREL_HOOK(home, feed);
  LUMBREL_HOOK(home, openFishList);
  LUMBREL_HOOK(home, fishListHasRedPoint);
  LUMBREL_HOOK(home, canShowTurtle);
  LUMBREL_HOOK(home, enterTurtle);
  LUMBREL_HOOK(home, closeFishFeed);
  LUMBREL_HOOK(home, taskHasRedPoint);
  // A list instead of a single call: one added widget is enough to count as installed.
  check("home.widgets", !home.widgets.empty());
  const AquariumLinks& aquarium = AquariumLinks::Get();
  LUMBREL_HOOK(aquarium, taskProgress);
  LUMBREL_HOOK(aquarium, showRewardedAd);
  LUMBREL_HOOK(aquarium, showGetReward);
  const LevelPlayHooks& level = LevelPlayHooks::Get();
  LUMBREL_HOOK(level, haveFailGroup);
  LUMBREL_HOOK(level, highlightGroup);
  LUMBREL_HOOK(level, streakLevel);
  LUMBREL_HOOK(level, interstitialLevel);
  LUMBREL_HOOK(level, bannerLevel);
  LUMBREL_HOOK(level, isRemoveAd);
  LUMBREL_HOOK(level, showInterstitial);
  LUMBREL_HOOK(level, showBanner);
  LUMBREL_HOOK(level, hideBanner);
  LUMBREL_HOOK(level, showRewardedAd);
  LUMBREL_HOOK(level, loadGameScene);
  LUMBREL_HOOK(level, loadHomeScene);
  LUMBREL_HOOK(level, openLifeDialog);
  check("LevelHooks.playMethodTest", LevelHooks::playMethodTest.Installed());
  check("LevelHooks.waterDropIsMaxLevel", LevelHooks::waterDropIsMaxLevel.Installed());
  check("LevelManager.waterDropIsMaxLevel", static_cast<bool>(LevelManager::waterDropIsMaxLevel));
  check("QuestReport.hook", QuestReport::hook.Installed());
  check("DataManager.failGroup", static_cast<bool>(DataManager::failGroup));
#undef LUMBREL_HOOK
  return missing;
}

}  // namespace app
