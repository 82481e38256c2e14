#pragma once
// What the home screen asks of the features around it: level play starts
// levels, the live features own the sign-in and the win streak, the
// aquarium feeds the fish and lists them. Each feature installs its part at
// start-up; a part not installed leaves its entry doing nothing.
#include <functional>
#include <vector>

class Node;
class PanelHome;

struct HomeHooks {
  // Level play: the play button, and a life that a quit level still owes.
  std::function<void()> showEnterGameDialog;
  std::function<void()> reduceLife;

  // Seven-day sign-in.
  std::function<void()> initDailySignIn;
  std::function<bool()> isTodaySigned;
  std::function<bool()> isPlayedGame;
  std::function<bool()> canShowDailyDialog;
  std::function<void(bool)> setCanShowDailyDialog;
  std::function<int()> dailyRefreshRemainTime;
  std::function<void(Node& playButton)> openDailyReward;

  // Win streak.
  std::function<int()> winStreakRemainTime;
  std::function<void()> winStreakNewSeason;
  std::function<void()> openWinStreak;

  // Aquarium.
  std::function<void()> feed;
  std::function<void()> openFishList;
  std::function<bool()> fishListHasRedPoint;
  std::function<bool()> canShowTurtle;
  std::function<void()> enterTurtle;
  std::function<void()> closeFishFeed;

  // Feature widgets on the home screen: each builder gets the panel once it
  // is built and fills the slot it owns (PanelHome::TaskSlot and the like).
  std::vector<std::function<void(PanelHome&)>> widgets;
  // Whether a widget's entry wants attention (a red point): the task entry.
  std::function<bool()> taskHasRedPoint;

  static HomeHooks& Get();
};
