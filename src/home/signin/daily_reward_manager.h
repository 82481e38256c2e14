#pragma once
// The seven-day sign-in: the reward table, the stored counters, the game day
// (04:00 to 04:00 UTC on the server-corrected clock), the claim and its
// grant, and the flags by which the home screen lets the calendar pop up by
// itself. A persistent singleton that the boot sets up among the live
// features; the calendar dialogs and the home screen call it.
#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "framework/core/singleton.h"
#include "home/signin/daily_config.h"

class DailyRewardManager : public MonoSingleton<DailyRewardManager> {
 public:
  static constexpr int m_SignInOverdueDays = 1;
  static constexpr int m_SignCycleDays = 7;
  static constexpr int m_FirstShowDialogLevel = 7;

  struct Key {
    static constexpr const char* m_DailySignInDays = "DailySignInDays";
    static constexpr const char* m_DailyContinuousDays = "DailyContinuousDays";
    static constexpr const char* m_LastSignInDate = "LastSignInDate";
    static constexpr const char* m_PlayGameInfo = "DailyPlayGameInfo";
    static constexpr const char* m_ShowDailyInfo = "ShowDailyInfo";
    static constexpr const char* m_AddTestDays = "AddDailyTestDays";
    static constexpr const char* Debug = "";
  };

  struct PlayGameInfo {
    DateTime m_DateTime;
    bool m_PlayedGame = false;
    void Describe(json::Fields& f);
  };
  struct ShowDailyDialogInfo {
    DateTime m_DateTime;
    bool m_CanShow = true;
    void Describe(json::Fields& f);
  };

  void InitConfigData();
  static DailyConfig::DailyRewardInfo CreateDailyRewardInfo(int fieldIndex, int count);
  const std::vector<DailyConfig>& GetDailyConfigList() const { return m_DailyConfigList; }

  void InitDailySignIn();
  static DateTime GetNowTime2();
  static DateTime GetNowTime();
  bool IsTodaySigned() const;
  bool CanClaim(int dayIndex) const;
  std::optional<DailyConfig> SignIn();
  void DoReward(const DailyConfig& config, bool ad);

  bool CanShowDailyDialog() const;
  void SetCanShowDailyDialog(bool canShow);
  bool IsPlayedGame() const;
  void SetPlayedGame(bool played);
  int GetRefreshRemainTime();
  void AddDaysTest();

  static int DailySignInDays();
  static void SetDailySignInDays(int v);
  static int DailyContinuousDays();
  static void SetDailyContinuousDays(int v);
  static DateTime LastSignInDate();
  static void SetLastSignInDate(DateTime v);
  static int AddTestDays();
  static void SetAddTestDays(int v);

 protected:
  void OnInit() override;

 private:
  std::vector<DailyConfig> m_DailyConfigList;
  DateTime refreshTime;
};
