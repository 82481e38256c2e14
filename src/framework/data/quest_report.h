#pragma once
// Where live code reports quest progress: revives, matched pairs, prop uses,
// coins spent, life exchanges, won and lost levels. The quest layer that hears
// it is switched off (home/dormant/), so nothing a player sees follows from a
// report; live code reaches that layer only through this one hook, which the
// start-up installs. Before then a report goes nowhere.
#include "framework/core/hook.h"
#include "framework/data/quest_type.h"

struct QuestEvent {
  enum class What { Record, GameComplete, GameFailure };
  What what = What::Record;
  QuestType kind = QuestType::MainLevelPass;  // for Record
  int amount = 0;                             // for Record
  bool hard = false;                          // for GameComplete
};

class QuestReport {
 public:
  static inline Hook<void(const QuestEvent&)> hook = [](const QuestEvent&) {};

  static void Record(QuestType kind, int amount) {
    hook({.what = QuestEvent::What::Record, .kind = kind, .amount = amount});
  }
  static void GameComplete(bool hard) { hook({.what = QuestEvent::What::GameComplete, .hard = hard}); }
  static void GameFailure() { hook({.what = QuestEvent::What::GameFailure}); }
};
