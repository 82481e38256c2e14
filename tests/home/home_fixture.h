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
#include "framework/ui/ui_manager.h"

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
  // Closes every open dialog and lets their closing play out.
  void CloseDialogs() {
    for (UIBase* d : UIManager::Instance().OpenDialogs()) UIManager::Instance().CloseUI(d);
    Run(1.f);
  }
  // A node's rectangle in another node's space.
  static Rect In(const Node& space, const Node& n) {
    Rect r = n.LocalRect();
    glm::vec3 a = space.WorldToLocal(n.LocalToWorld({r.min, 0.f}));
    glm::vec3 b = space.WorldToLocal(n.LocalToWorld({r.max, 0.f}));
    return {glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
  }
  // The face of a card drawn with the kit's card art: its rectangle less the
  // rim above and the lip and shadow below.
  static Rect CardFace(const Node& card) {
    constexpr float kCardTopRim = 13.f;
    constexpr float kCardBottomLip = 30.f;
    Rect face = card.LocalRect();
    face.max.y -= kCardTopRim;
    face.min.y += kCardBottomLip;
    return face;
  }
  PlayerData& Player() { return LevelManager::Instance().GetPlayerData(); }
};
