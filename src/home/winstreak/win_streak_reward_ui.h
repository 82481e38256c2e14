#pragma once
// The win-streak banner at the top of a level: it shows the streak's trophy
// and boosters, slides in at the level's start, sends a booster flying onto
// each tile that the streak turned into a booster tile, and slides out. The
// level scene builds it; the level controller and the board drive it.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/particle_system.h"

class Card;

class WinStreakRewardUI : public Component {
 public:
  static WinStreakRewardUI& Build(Node& parent);

  Ref<Node> RectTransform;
  Ref<Node> Trophy1, Trophy2, Trophy3;
  Ref<Node> PropsIcon1, PropsIcon2, PropsIcon3;
  Ref<Node> FlyRectTransform;
  // Gold glitter about the trophy while the banner is in view; may be absent.
  Ref<ParticleSystem> Glitter;
  // What one flying booster looks like; copies are built from it.
  std::function<Node&(Node& parent)> FlyObj;

  void OnStart() override;
  void InitUI();
  void Show(bool show);
  void PlayEnterAnim(std::function<void()> done);
  void PlayQuitAnim(std::function<void()> done);
  void FlyAnim(const std::vector<Card*>& tiles, std::function<void()> done);
  void SetShowPosition();
  void RefreshChallengeCountDown() {}
  static int GetWeekdayIndex(int year, int month, int day);
  static std::string GetCountDownTimeOneDay(int minutes);

  // The flight time to a point that far from the world's origin.
  static float FlightSeconds(float worldDistance);
  bool CurShow() const { return m_CurShow; }
  int WinStreakCount() const { return _winStreakCount; }

 private:
  int _winStreakCount = 0;
  bool m_CurShow = false;
  bool m_Ready = false;
};
