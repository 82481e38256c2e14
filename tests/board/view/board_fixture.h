#pragma once
// A level scene in miniature: a screen canvas, the board controller with its
// deal-in and hint components, and a plain host that keeps the level's state.
// Taps go through the real pointer path at the tiles' tap points.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/game_boot.h"
#include "board/model/layouts.h"
#include "board/view/board_probe.h"
#include "board/view/card.h"
#include "board/view/card_controller.h"
#include "board/view/card_enter_anim.h"
#include "board/view/fake_board_host.h"
#include "board/view/hint_controller.h"
#include "board/view/special_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_frame.h"

#include <cstdlib>
#include <string>

struct RecordingHost : FakeBoardHost {
  std::vector<std::string> sounds, events;
  int shuffleFx = 0;
  void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
  void SendEvent(std::string_view name, std::string_view) override { events.emplace_back(name); }
  void ControlShuffleParticle() override { ++shuffleFx; }
  KindCounts boosters;
  KindCounts GetPropCardDic() const override { return boosters; }
  int Ends() const { return wins + losses; }
};

struct BoardFixture : ::testing::Test {
  // Pictures need GL before the scene's canvas exists.
  bool drawing = ShotDir() && OpenDrawing();
  Scene scene;
  Node& canvasNode = scene.Create("Canvas");
  Canvas& canvas = canvasNode.Add<Canvas>();
  Node& board = canvasNode.AddChild("Board");
  CardController& controller = board.Add<CardController>();
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  int64_t exceptionsBefore = logging::GetCounters().exceptions;

  BoardFixture() {
    input::SetScreenSize({1080, 1920});
    Random::SeedShared(7);
    controller.host = host;
    controller.EnterAnim = Ref<CardEnterAnim>(board.Add<CardEnterAnim>());
    controller.m_HintController = Ref<HintController>(board.Add<HintController>());
    scene.Step();
  }
  // With LUMBREL_BOARD_SHOTS set to a folder, pictures of the play go there.
  static const char* ShotDir() { return std::getenv("LUMBREL_BOARD_SHOTS"); }
  static bool OpenDrawing() {
    static bool open = host::App::Get().Open({.size = {540, 960}, .headless = true, .atlasDir = AtlasDir()});
    return open;
  }
  bool Shot(const std::string& name) {
    if (!drawing) return false;
    if (!backdrop) {
      Node& back = canvasNode.AddChild("Backdrop");
      back.Stretch();
      back.Add<Image>("bg/night_deep").raycastTarget = false;
      back.SetAsFirstSibling();
      backdrop = true;
    }
    host::App::Get().DrawFrame();
    return host::App::Get().Shot(std::string(ShotDir()) + "/" + name + ".png");
  }
  bool backdrop = false;

  void TearDown() override {
    input::Release();
    EXPECT_EQ(logging::GetCounters().exceptions, exceptionsBefore);
  }

  LevelData& Load(GameLevel level) {
    controller.OnLoad(std::make_shared<const GameLevel>(std::move(level)));
    return *controller.GetLevelData();
  }
  // The first deal-in, then play begins as the level controller starts it.
  LevelData& Start(GameLevel level, bool boosters = false) {
    LevelData& data = Load(std::move(level));
    bool dealt = false;
    controller.EnterAnim->Play([&] { dealt = true; });
    Run([&] { return dealt; }, 30.f);
    EXPECT_TRUE(dealt);
    controller.GameStart(boosters);
    return data;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step();
  }
  void Seconds(float s) { Frames(int(s * 60.f + 0.5f)); }
  template <class F>
  bool Run(F done, float limit) {
    for (int i = 0; i < int(limit * 60); ++i) {
      if (done()) return true;
      scene.Step();
    }
    return done();
  }
  void Settle() {
    Run([&] { return controller.Settled(); }, 30.f);
    Seconds(1.5f);
  }

  Card* View(Vector3Int pos) { return SpecialManager::Instance().GetCard(pos); }
  std::optional<glm::vec2> TapPoint(Vector3Int pos) {
    Card* card = View(pos);
    if (!card) return std::nullopt;
    ui::Frame::Get().Collect();
    return board_probe::TapPoint(*card);
  }
  // Press at a screen point; the tile acts on the down, before the release.
  void Tap(glm::vec2 screen) {
    ui::Frame::Get().Collect();
    input::Press(screen);
    scene.Step();
    input::Release();
    scene.Step();
  }
  bool TapTile(Vector3Int pos) {
    auto p = TapPoint(pos);
    if (!p) return false;
    Tap(*p);
    return true;
  }

  // Free pairs by the model's own rule; the first one found.
  std::optional<std::pair<Vector3Int, Vector3Int>> FreePair(LevelData& data) {
    std::vector<CardData*> free;
    for (auto& slot : data.CardDic())
      if (slot.value->IsLive() && !slot.value->GetIsCovered() &&
          SpecialTypeManager::IsPairCard(slot.value->GetSpecialType()))
        free.push_back(slot.value);
    for (size_t i = 0; i < free.size(); ++i)
      for (size_t j = i + 1; j < free.size(); ++j)
        if (CardData::CheckCanPair(free[i], free[j])) return std::make_pair(free[i]->Pos(), free[j]->Pos());
    return std::nullopt;
  }

  // Every live tile has its own view on its seat, and no view stands for a
  // tile that has left.
  void ExpectViewsMatchModel(LevelData& data) {
    int live = 0;
    for (auto& slot : data.CardDic()) {
      CardData* tile = slot.value;
      if (!tile->IsLive()) continue;
      ++live;
      Card* view = View(tile->Pos());
      ASSERT_NE(view, nullptr) << "no view at " << tile->Pos().x << "," << tile->Pos().y << ","
                               << tile->Pos().z;
      EXPECT_EQ(view->m_CardData, tile);
      EXPECT_TRUE(view->GetNode().ActiveInHierarchy());
    }
    int shown = 0;
    for (Card* view : SpecialManager::Instance().GetCardList()) {
      ASSERT_NE(view->m_CardData, nullptr);
      EXPECT_TRUE(view->m_CardData->IsLive());
      ++shown;
    }
    EXPECT_EQ(shown, live);
  }
};
