#pragma once
// A scene with a screen canvas, a fresh saved game and ledger, and frame
// stepping with the countdowns' ticks: what the home tests share.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "framework/core/timer_manager.h"
#include "framework/data/data_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"

struct HomeFixture : ::testing::Test {
  Scene scene;
  Node* screen = nullptr;

  void SetUp() override {
    Clock::Get().SetVirtual(true, DateTime::FromCivil(2025, 1, 6, 12));
    Prefs::Shared().DeleteAll();
    StatusManager::ResetCaches();
    LevelManager::Instance().InitData();
    // What the start-up installs: the home reads the next level's file.
    DataManager::failGroup = [] { return 1; };
    screen = &scene.Root().AddChild("Screen");
    screen->Add<Canvas>();
  }
  void TearDown() override {
    Dorvane::TimerManager::Clear();
    DataManager::failGroup = nullptr;
    Prefs::Shared().DeleteAll();
    Clock::Get().SetVirtual(false);
  }
  // Each frame also ticks the countdowns' timer service, as the level-flow
  // manager does in the game.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      scene.Step();
      Dorvane::TimerManager::Instance().Update(Scene::kFrameSeconds);
    }
  }
  void Run(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }
  PlayerData& Player() { return LevelManager::Instance().GetPlayerData(); }
};
