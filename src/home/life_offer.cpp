/*
 * Trades coins or a watched video for lives, and records both as the same quest event. Each path
 * settles the price first: nothing is granted until the coins suffice or the video reports
 * success.
 */
#include "home/life_offer.h"

#include <string>
#include <utility>

#include "framework/core/analytics_hook.h"
#include "framework/data/level_manager.h"
#include "framework/data/quest_report.h"
#include "framework/data/status_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/reward_video.h"

bool BuyLivesForCoins(int price, const std::function<void()>& grant) {
  LevelManager& levels = LevelManager::Instance();
  const PlayerData& d = levels.GetPlayerData();
  // Full lives count as done, so the caller can close with no charge and no grant.
  if (d.LifePower >= d.PlayerMaxLifePower) return true;
  if (d.Coins < price) {
    UIManager::Instance().ShowToast("Not enough coins");
    return false;
  }
  levels.AddDiamond(-price, ResourceType::sExchange, ResourceCart::Life, true, true, true);
  grant();
  QuestReport::Record(QuestType::ExchangeGetLife, 1);
  return true;
}

void WatchVideoForLife(std::function<void()> done) {
  AnalyticsHook::Send("ClickLifePowerRewardADBtn");
  // `done` moves into the callback because the video ends after this call has returned; an
  // unearned video never runs it.
  ShowRewardedAd("Life", [done = std::move(done)](bool earned) {
    if (!earned) {
      UIManager::Instance().ShowToast(kVideoUnavailable);
      return;
    }
    StatusManager::SetAdLifeNum(StatusManager::AdLifeNum() - 1);
    AnalyticsHook::Send("LifePowerRewardADSuccess",
                        {{"param", std::to_string(StatusManager::CurrentLevel())}});
    LevelManager::Instance().AddLifePower(1, true);
    QuestReport::Record(QuestType::ExchangeGetLife, 1);
    done();
  });
}
