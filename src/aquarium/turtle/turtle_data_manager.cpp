/*
 * Decides when the turtle comes, picks the row it offers and settles the offer as paid or lapsed.
 * Counted wins feed CanShowTurtle; an offer then runs through CacheTurtleConfig, StartCountdown
 * and either CountdownEnded or VideoSuccess. Both endings hide the bubble by event and send the
 * turtle off, and the stored video result sets how many wins the next visit waits for. The win
 * count and the first-time flags live in the player prefs, the offer itself only in memory.
 */
#include "aquarium/turtle/turtle_data_manager.h"

#include <fmt/format.h>

#include "aquarium/core/aquarium_links.h"
#include "aquarium/core/config_table.h"
#include "aquarium/tank/fish_swim_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/core/event_manager.h"
#include "framework/core/resources.h"
#include "framework/data/level_manager.h"
#include "framework/data/player_prefs_util.h"
#include "framework/data/status_manager.h"
#include "framework/ui/ui_manager.h"
#include "services/analytics/analytics_manager.h"

namespace {
// Slot 0 stands for the id column. A row with 50 in field 1, 0 in field 2 and 1 in field 3 gives
// the rewards {2, 50} and {111, 1}.
constexpr int kKinds[] = {0, 2, 100, 111, 116};  // by field index
// The array's address is the timer's key, so CancelInvoke can name this one call.
constexpr const void* kCountdownKey = &kKinds;
constexpr const char* kNoVideo = "Sorry, a video isn't available at this time.";
}  // namespace

int TurtleDataManager::TurtleSuccessLevel() { return PlayerPrefsUtil::GetInt(Key::TurtleSuccessLevel, 0); }
void TurtleDataManager::SetTurtleSuccessLevel(int v) { PlayerPrefsUtil::SetInt(Key::TurtleSuccessLevel, v); }
bool TurtleDataManager::LastAdVideoSuccess() {
  return PlayerPrefsUtil::GetBool(Key::TurtleAdVideoSuccess, false);
}
void TurtleDataManager::SetLastAdVideoSuccess(bool v) {
  PlayerPrefsUtil::SetBool(Key::TurtleAdVideoSuccess, v);
}
bool TurtleDataManager::FirstClaimReward() {
  return PlayerPrefsUtil::GetBool(Key::FirstClaimTurtleReward, true);
}
void TurtleDataManager::SetFirstClaimReward(bool v) {
  PlayerPrefsUtil::SetBool(Key::FirstClaimTurtleReward, v);
}
bool TurtleDataManager::FirstShowTurtle() { return PlayerPrefsUtil::GetBool(Key::FirstShowTurtle, true); }
void TurtleDataManager::SetFirstShowTurtle(bool v) { PlayerPrefsUtil::SetBool(Key::FirstShowTurtle, v); }

void TurtleDataManager::OnInit() { LoadTable(Resources::LoadText("Config/TurtleConfig").value_or("")); }

RewardData TurtleDataManager::CreateRewardInfo(int index, int count) {
  return {index >= 1 && index <= 4 ? kKinds[index] : 0, count};
}

void TurtleDataManager::LoadTable(std::string_view text) {
  m_TurtleConfigList.clear();
  for (const auto& f : config_table::Records(text)) {
    auto id = config_table::Int(f[0]);
    if (!id) {
      logging::Error("TurtleConfig Error:bad row:{}", f[0]);
      continue;
    }
    TurtleConfig row{*id, {}};
    for (size_t i = 1; i < f.size(); ++i) {
      int count = config_table::Int(f[i]).value_or(0);
      // Zero, negative and unreadable counts are dropped, so a row can hold fewer rewards than
      // fields, or none, and is still kept.
      if (count >= 1) row.m_RewardList.push_back(CreateRewardInfo(static_cast<int>(i), count));
    }
    m_TurtleConfigList.push_back(std::move(row));
  }
}

bool TurtleDataManager::CanShowTurtle() const {
  // A table without rows has nothing to offer, so no visit comes.
  if (m_TurtleConfigList.empty()) return false;
  int max = StatusManager::CurrentMaxLevel();
  int count = TurtleSuccessLevel();
  // With the start level at 8, a player at 8 gets the first visit and no other, one below 8 gets
  // none, and the win count matters from 9 on.
  if (max < TURTLE_START_LEVEL + 1) return max == TURTLE_START_LEVEL && FirstShowTurtle();
  if (FirstShowTurtle()) return true;
  // Zero divides evenly by either interval, so without this line a count just reset would bring
  // the turtle back at once.
  if (count == 0) return false;
  // After an earned video the count matches at 10 and 20, otherwise at 4, 8 and 12.
  return count % (LastAdVideoSuccess() ? LEVEL_INTERVAL : LEVEL_FAIL_INTERVAL) == 0;
}

void TurtleDataManager::LevelSuccess() {
  // Wins count only past the start level, the same range in which CanShowTurtle reads the count.
  if (StatusManager::CurrentMaxLevel() > TURTLE_START_LEVEL) SetTurtleSuccessLevel(TurtleSuccessLevel() + 1);
  LogInfo(true);
}

void TurtleDataManager::LogInfo(bool enter) const {
  logging::Info("dv enter = {} LastAdVideoSuccess:{} TurtleSuccessLevel:{}", enter, LastAdVideoSuccess(),
                TurtleSuccessLevel());
}

void TurtleDataManager::CacheTurtleConfig() {
  // Set even when the table is empty; StartCountdown does nothing until this is true.
  m_OfferOpen = true;
  m_HasCache = false;
  if (m_TurtleConfigList.empty()) return;
  const TurtleConfig* pick = nullptr;
  if (FirstClaimReward()) {
    for (const TurtleConfig& row : m_TurtleConfigList)
      if (row.m_Id == 1) {
        pick = &row;
        break;
      }
    // A table without row 1 offers its first row.
    if (!pick) pick = &m_TurtleConfigList.front();
  } else {
    pick = &m_TurtleConfigList[Random::Shared().Range(0, static_cast<int>(m_TurtleConfigList.size()))];
  }
  // A copy, so LoadTable can replace the list without touching the row on offer.
  m_CacheTurtleConfig = *pick;
  m_HasCache = true;
}

const TurtleConfig* TurtleDataManager::GetCacheTurtleConfig() {
  // Filling an empty cache goes through CacheTurtleConfig, so it also marks the offer open. The
  // result is null only for a table without rows.
  if (!m_HasCache) CacheTurtleConfig();
  return m_HasCache ? &m_CacheTurtleConfig : nullptr;
}

void TurtleDataManager::StartCountdown() {
  // A video earned while the bubble was still growing has ended the offer.
  if (!m_OfferOpen) return;
  // The first visit is marked as shown when its countdown begins, not when the turtle enters, so
  // one cut short before this point is still due.
  SetFirstShowTurtle(false);
  m_CountdownRunning = true;
  // Drops a timer still pending, so a restart gets the full 30 seconds and the offer ends once.
  CancelInvoke(kCountdownKey);
  Invoke(
      TURTLE_LEAVE_TIME, [this] { CountdownEnded(); }, kCountdownKey);
}

// The unpaid ending, reached from the timer or from StopCountdown. The win count is left alone: if
// an offer made at 10 wins lapses past the start level, the interval falls to 4 and the next match
// is 12.
void TurtleDataManager::CountdownEnded() {
  m_CountdownRunning = false;
  m_OfferOpen = false;
  VideoFail();
  EventManager::Instance().TriggerEvent(events::ShowTurtleTrack, false);
  if (FishSwimManager* tank = FishSwimManager::Instance()) tank->QuitTurtle();
}

void TurtleDataManager::StopCountdown() {
  if (StatusManager::CurrentMaxLevel() < TURTLE_START_LEVEL) return;
  if (!m_CountdownRunning) return;
  CancelInvoke(kCountdownKey);
  m_CountdownRunning = false;
  // An unclaimed offer stopped early ends just as if its time had run out; after a claim,
  // VideoSuccess does the closing.
  if (!m_ClickTurtleReward) CountdownEnded();
}

void TurtleDataManager::VideoFail() {
  if (StatusManager::CurrentMaxLevel() > TURTLE_START_LEVEL) SetLastAdVideoSuccess(false);
}

void TurtleDataManager::DoClickTurtle(glm::vec3 startPos) {
  const AquariumLinks& links = AquariumLinks::Get();
  if (!links.showRewardedAd) return;
  links.showRewardedAd("Turtle", [startPos](bool earned) {
    TurtleDataManager& self = TurtleDataManager::Instance();
    // Without a reward earned, the offer and its countdown stay as they are, so another tap can
    // still ask for a video.
    if (!earned) {
      if (UIManager::CheckInstance()) UIManager::Instance().ShowToast(kNoVideo);
      return;
    }
    self.m_StartPos = startPos;
    self.VideoSuccess();
  });
}

void TurtleDataManager::VideoSuccess() {
  // Must be set before StopCountdown, which would otherwise run CountdownEnded, overwrite the
  // earned result with a failure and send the turtle off before the grant.
  m_ClickTurtleReward = true;
  SetLastAdVideoSuccess(true);
  SetTurtleSuccessLevel(0);
  StopCountdown();
  m_OfferOpen = false;
  DoReward();
  EventManager::Instance().TriggerEvent(events::ShowTurtleTrack, false);
  // The home scene may be gone by the time a late video pays.
  if (FishSwimManager* tank = FishSwimManager::Instance()) tank->QuitTurtle();
}

void TurtleDataManager::DoReward() {
  const TurtleConfig* row = GetCacheTurtleConfig();
  if (!row) return;
  // The grant works on its own copy, so the list stays the same even if a call below leads to
  // another row being cached.
  TurtleConfig offered = *row;
  for (const RewardData& r : offered.m_RewardList) {
    if (r.TypeId == kRewardCoinsCode)
      LevelManager::Instance().AddDiamondData(r.Num, ResourceType::eDaily, ResourceCart::Daily);
    else
      LevelManager::Instance().UpdatePropsData(static_cast<PropType>(r.TypeId), r.Num, true, false,
                                               ResourceType::eDaily, ResourceCart::Daily);
  }
  if (AquariumLinks::Get().showGetReward)
    AquariumLinks::Get().showGetReward(offered.m_RewardList, m_StartPos, glm::vec3(0.f), true);
  AnalyticsManager::Instance().SendEvent("TurtleReward", std::to_string(offered.m_Id));
  // Only the flag is cleared; the next request picks afresh, and at random once the first claim is
  // recorded below.
  ClearCacheTurtleConfig();
  SetFirstClaimReward(false);
}
