// What the aquarium gives the home screen and asks of its neighbours: the
// tank behind the home screen, the feed and fish-list buttons, their badges,
// the turtle's visit, task progress and rewarded videos.
#include "aquarium/aquarium_hooks.h"

#include "aquarium/aquarium_home.h"
#include "aquarium/core/aquarium_links.h"
#include "aquarium/core/aquarium_manager.h"
#include "aquarium/core/feed_red_point.h"
#include "aquarium/core/fish_feed_manager.h"
#include "aquarium/core/fish_track_ui.h"
#include "aquarium/core/panel_fish_feed.h"
#include "aquarium/tank/fish_swim_manager.h"
#include "aquarium/tank/fish_unlock_red_point.h"
#include "aquarium/tank/panel_pop_fish_and_bg_list.h"
#include "aquarium/turtle/turtle_data_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/home_hooks.h"
#include "home/home_scene.h"
#include "home/panel_home.h"
#include "home/reward_video.h"
#include "home/tasks/task_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"

namespace {
constexpr const char* kAllFed = "All the fishes are fed";

// A rewarded video through the ads facade. A show that it refuses (the ad
// layer not up, or a video already on) gives no answer, as the layer does.
void ShowVideo(const std::string& placement, std::function<void(bool)> done) {
  Dorvane::AdManager::ShowRewardedAd(placement, std::move(done));
}

void ShowFeedingUI() {
  UIManager& ui = UIManager::Instance();
  if (PanelFishFeed* open = ui.GetUI<PanelFishFeed>()) ui.CloseUI(open);
  ui.ShowUI<PanelFishFeed>();
}

void OnBtnFeedClick() {
  if (AquariumManager::Instance().GetUserFishInfoListData().m_List.empty()) return;
  FishFeedManager& feed = FishFeedManager::Instance();
  if (!feed.CanFeed()) {
    UIManager::Instance().ShowToast(kAllFed);
    return;
  }
  if (feed.CanFreeFeed()) {
    feed.AddFreeFeedCount();
    AnalyticsManager::Instance().SendEvent("FeedFish");
    ShowFeedingUI();
    return;
  }
  ShowVideo("FeedFish", [](bool earned) {
    if (!earned) {
      UIManager::Instance().ShowToast(kVideoUnavailable);
      return;
    }
    AnalyticsManager::Instance().SendEvent("AdFeedFish");
    ShowFeedingUI();
  });
}

TaskType TaskOf(const std::string& name) {
  return name == "GetFishReward" ? TaskType::GetFishReward : TaskType::FinishFeedFish;
}

void FitHomeScreen(PanelHome& home) {
  if (home.BtnFeed) FeedRedPoint::Build(home.BtnFeed->GetNode());
  if (home.BtnFishList) FishUnlockRedPoint::Build(home.BtnFishList->GetNode());
  FishTrackUI* overlay = FishTrackUI::Instance();
  if (!overlay) return;
  if (home.BtnGame) overlay->m_HomePlayBtn = home.BtnGame->GetNode();
  // Bubbles and pick-ups take taps over the home screen's full-screen parts.
  if (Node* canvas = overlay->GetNode().Parent()) canvas->SetAsLastSibling();
}
}  // namespace

namespace aquarium {

void InstallHomeHooks() {
  HomeHooks& hooks = HomeHooks::Get();
  hooks.feed = OnBtnFeedClick;
  hooks.closeFishFeed = [] {
    if (!UIManager::CheckInstance()) return;
    if (PanelFishFeed* open = UIManager::Instance().GetUI<PanelFishFeed>())
      UIManager::Instance().CloseUI(open);
  };
  hooks.openFishList = [] {
    PanelPopFIshAndBgListData data;
    data.m_TabIndex = 0;
    UIManager::Instance().ShowUI<PanelPopFishAndBgList>(data);
  };
  hooks.fishListHasRedPoint = [] { return FishUnlockRedPoint::GetUnlockCount() > 0; };
  hooks.canShowTurtle = [] { return TurtleDataManager::Instance().CanShowTurtle(); };
  hooks.enterTurtle = [] {
    if (FishSwimManager* tank = FishSwimManager::Instance()) tank->EnterTurtle();
    TurtleDataManager::Instance().ClearSuccessLevel();
  };
  hooks.widgets.push_back(FitHomeScreen);

  AquariumLinks& links = AquariumLinks::Get();
  links.taskProgress = [](const std::string& task, int amount) {
    TaskManager::Instance().UpdateTaskProgress(TaskOf(task), amount);
  };
  links.showRewardedAd = ShowVideo;
}

}  // namespace aquarium
