#pragma once
// The turtle visitor's rules: when a visit comes (counted wins since the
// last one), the offered row of the reward table, the 30-second countdown
// of the offer and the grant of a watched video. A persistent singleton,
// set up by the boot; the tank and the overlay run the visit's pictures.
#include <vector>

#include <glm/glm.hpp>

#include "aquarium/turtle/turtle_config.h"
#include "framework/core/singleton.h"

class TurtleDataManager : public MonoSingleton<TurtleDataManager> {
 public:
  static constexpr int TURTLE_START_LEVEL = 8;
  static constexpr float TURTLE_LEAVE_TIME = 30.f;
  static constexpr int LEVEL_INTERVAL = 10;
  static constexpr int LEVEL_FAIL_INTERVAL = 4;
  struct Key {
    static constexpr const char* TurtleSuccessLevel = "TurtleSuccessLevel";
    static constexpr const char* TurtleAdVideoSuccess = "TurtleAdVideoSuccess";
    static constexpr const char* FirstClaimTurtleReward = "m_FirstClaimTurtleReward";
    static constexpr const char* FirstShowTurtle = "m_FirstShowTurtle";
  };

  static int TurtleSuccessLevel();
  static void SetTurtleSuccessLevel(int v);
  static bool LastAdVideoSuccess();
  static void SetLastAdVideoSuccess(bool v);
  static bool FirstClaimReward();
  static void SetFirstClaimReward(bool v);
  static bool FirstShowTurtle();
  static void SetFirstShowTurtle(bool v);

  void LoadTable(std::string_view text);
  bool CanShowTurtle() const;
  void ClearSuccessLevel() { SetTurtleSuccessLevel(0); }
  void LevelSuccess();
  void LogInfo(bool enter) const;
  void StartCountdown();
  void StopCountdown();
  bool CountdownRunning() const { return m_CountdownRunning; }
  void VideoFail();
  void VideoSuccess();
  void DoReward();
  void DoClickTurtle(glm::vec3 startPos);
  void CacheTurtleConfig();
  const TurtleConfig* GetCacheTurtleConfig();
  void ClearCacheTurtleConfig() { m_HasCache = false; }
  const std::vector<TurtleConfig>& Rows() const { return m_TurtleConfigList; }

  bool m_ClickTurtleReward = false;
  glm::vec3 m_StartPos{0.f};

 protected:
  void OnInit() override;

 private:
  static RewardData CreateRewardInfo(int index, int count);
  void CountdownEnded();
  std::vector<TurtleConfig> m_TurtleConfigList;
  TurtleConfig m_CacheTurtleConfig;
  bool m_HasCache = false;
  bool m_CountdownRunning = false;
  bool m_OfferOpen = false;  // from the bubble's set-up to the end of the offer
};
