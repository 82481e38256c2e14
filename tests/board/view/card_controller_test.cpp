#include "board/view/card_controller.h"

#include "board/view/board_play.h"
#include "board/view/board_probe.h"
#include "board/view/common_card.h"
#include "engine/gfx/renderer.h"
#include "home/waterdrop/water_drop_ui.h"

namespace {

using BoardTest = BoardFixture;

// A host whose level keeps only part of the screen for the board.
struct AreaHost : RecordingHost {
  std::optional<CardConstant::Box> area;
  std::optional<CardConstant::Box> PlayArea() const override { return area; }
};

// What a tile view draws, in canvas units from the screen's centre.
CardConstant::Box Drawn(const Card& card) {
  const Node& node = card.GetNode();
  glm::vec2 size = node.RectSize(), pivot = node.pivot;
  CardConstant::Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (glm::vec2 corner : {-pivot * size, (glm::vec2(1.f) - pivot) * size}) {
    glm::vec2 c = input::WorldToCanvas(node.LocalToWorld(glm::vec3(corner, 0.f)));
    box.Add({c, c});
  }
  return box;
}

// Towers of two: the tops show faces 1..n and the tiles under them the same
// faces turned by one, so every face pairs and no free pair is left.
EntryList Towers(int n) {
  EntryList out;
  for (int i = 0; i < n; ++i) out.push_back(layouts::P(4 * i, 0, 0)), out.push_back(layouts::P(4 * i, 0, 1));
  return out;
}
void DeadLock(LevelData& data, int n) {
  for (int i = 0; i < n; ++i) {
    data.Card({4 * i, 0, 1})->SetValue(i + 1);
    data.Card({4 * i, 0, 0})->SetValue((i + 1) % n + 1);
  }
}

TEST_F(BoardTest, TilesActOnPressAndOnlyTheirFaceTakesTaps) {
  // A tile on layer 1 over the left of three: its shadow lies on the
  // middle tile's face, which must still take the tap there.
  LevelData& data = Start(layouts::FromCards(
      {layouts::P(0, 0, 0), layouts::P(2, 0, 0), layouts::P(4, 0, 0), layouts::P(0, 0, 1)}));
  Card* upper = View({0, 0, 1});
  ASSERT_NE(upper, nullptr);
  glm::vec3 world = upper->GetNode().LocalToWorld({150.f, 0.f, 0.f});
  glm::vec2 shadow = input::CanvasToScreen(input::WorldToCanvas(world));
  ui::Frame::Get().Collect();
  input::Press(shadow);
  scene.Step();
  EXPECT_EQ(controller.SelectedCard(), nullptr);
  ASSERT_FALSE(host->sounds.empty());
  EXPECT_EQ(host->sounds.back(), "select_tail_fail");  // the covered middle tile
  input::Release();
  scene.Step();

  // The selection shows on the press itself, before the release.
  auto p = TapPoint({0, 0, 1});
  ASSERT_TRUE(p);
  ui::Frame::Get().Collect();
  input::Press(*p);
  scene.Step();
  EXPECT_EQ(controller.SelectedCard(), upper);
  input::Release();
  scene.Step();
  (void)data;
}

// A tall board with a large puffer at its top corner, in a play area lower
// and narrower than the board would take by itself: every tile view, puffer
// included, is drawn inside the area, at the build and after refits.
TEST_F(BoardTest, TheBoardIsFittedInsideThePlayArea) {
  auto areaHost = std::make_shared<AreaHost>();
  areaHost->area = CardConstant::Box{{-400.f, -500.f}, {450.f, 300.f}};
  host = areaHost;
  controller.host = host;
  GameLevel level = layouts::FromCards(layouts::Slab(5, 8));
  level.cardList->push_back(layouts::P(10, 14, 0));
  level.autoClearTargetPosList = EntryList{{10, 14, 0, 2, 2, 1}};
  LevelData& data = Start(level);
  for (int move = 0; move < 3; ++move) {
    SCOPED_TRACE(move);
    int views = 0;
    for (Card* card : SpecialManager::Instance().GetCardList()) {
      CardConstant::Box box = Drawn(*card);
      EXPECT_TRUE((CardConstant::Box{areaHost->area->min - 0.5f, areaHost->area->max + 0.5f}.Contains(box)))
          << card->GetNode().Name() << " draws " << box.min.x << "," << box.min.y << " to " << box.max.x
          << "," << box.max.y;
      ++views;
    }
    EXPECT_GT(views, 30);
    auto pair = FreePair(data);
    ASSERT_TRUE(pair);
    TapTile(pair->first), TapTile(pair->second);
    Seconds(1.5f);
  }
}

// A host that makes the strike's bolt, as the level does.
struct BoltHost : RecordingHost {
  std::vector<Ref<Node>> bolts;
  Node* ShowLightningParticle(Node& parent, glm::vec3) override {
    Node& bolt = parent.AddChild("Bolt");
    bolts.emplace_back(bolt);
    return &bolt;
  }
};

// The strike's bolt is made hidden and shows only once the struck tile has
// swollen (0.1 s wait, then a third of the strike's 0.5 s).
TEST_F(BoardTest, TheStrikesBoltShowsOnceTheTileHasSwollen) {
  auto bolts = std::make_shared<BoltHost>();
  bolts->boosters = {{SpecialType::Lightning, 2}};
  host = bolts;
  controller.host = host;
  // Tiles standing apart: every one is free.
  EntryList apart;
  for (int i = 0; i < 8; ++i) apart.push_back(layouts::P(4 * i - 14, 0, 0));
  LevelData& data = Start(layouts::FromCards(apart), true);
  std::optional<Vector3Int> lightning, target;
  for (auto& slot : data.CardDic()) {
    CardData* tile = slot.value;
    if (!tile->IsLive() || tile->GetIsCovered()) continue;
    if (tile->GetSpecialType() == SpecialType::Lightning && !lightning) lightning = tile->Pos();
    if (tile->GetSpecialType() == SpecialType::None && !target) target = tile->Pos();
  }
  ASSERT_TRUE(lightning && target);
  ASSERT_TRUE(TapTile(*lightning));
  ASSERT_TRUE(TapTile(*target));
  ASSERT_FALSE(bolts->bolts.empty());
  Seconds(0.2f);
  for (const Ref<Node>& bolt : bolts->bolts) EXPECT_TRUE(bolt && !bolt->ActiveSelf());
  Seconds(0.15f);
  EXPECT_TRUE(bolts->bolts.front() && bolts->bolts.front()->ActiveSelf());
  Seconds(3.f);
  EXPECT_FALSE(bolts->bolts.front()) << "the bolt is freed";
}

TEST_F(BoardTest, PairsTappedOffTheBoardWinOnceAndLeaveNoViews) {
  LevelData& data = Start(layouts::FromCards(layouts::SmallPyramid()));
  EXPECT_EQ(host->GetGameState(), GameState::Start);
  ExpectViewsMatchModel(data);
  BoardPlayer{*this, data}.PlayToEnd();
  EXPECT_EQ(host->wins, 1);
  EXPECT_EQ(host->losses, 0);
  EXPECT_EQ(data.GetRemainCount(), 0);
  ExpectViewsMatchModel(data);
}

TEST_F(BoardTest, NoMoveReactionsByGroupAndSize) {
  struct Case {
    int width;
    bool groupB;
    const char* expect;
  };
  for (Case c :
       {Case{4, false, "shuffle"}, Case{4, true, "loss"}, Case{3, false, "bomb"}, Case{3, true, "bomb"}}) {
    SCOPED_TRACE(std::to_string(c.width * 2) + (c.groupB ? " tiles, group B" : " tiles, group A"));
    int towers = c.width;
    host = std::make_shared<RecordingHost>();
    host->groupB = c.groupB;
    controller.host = host;
    LevelData& data = Start(layouts::FromCards(Towers(towers)));
    DeadLock(data, towers);
    EXPECT_TRUE(controller.CheckGameOver());
    std::string what = c.expect;
    if (what == "shuffle") {
      EXPECT_EQ(host->lastToast, "There are no moves left!");
      EXPECT_EQ(host->GetGameState(), GameState::Shuffle);
      Settle();
      EXPECT_EQ(host->GetGameState(), GameState::Start);
      EXPECT_EQ(host->Ends(), 0);
      ExpectViewsMatchModel(data);
    } else if (what == "loss") {
      Settle();
      EXPECT_EQ(host->losses, 1);
      EXPECT_TRUE(host->lastCanRevive);
    } else {
      EXPECT_EQ(host->GetGameState(), GameState::Lock);
      Settle();
      EXPECT_EQ(data.GetRemainCount(), 0);
      EXPECT_EQ(host->wins, 1);
    }
  }
}

// Free lightning tiles over tiles that don't pair: a lightning tile
// struck by another does nothing, so this is no move, and the board reacts
// as to any other (a free shuffle) instead of waiting for a tap that can't
// help.
TEST_F(BoardTest, LightningTilesAloneAreNoMove) {
  LevelData& data = Start(layouts::FromCards(Towers(4)));
  DeadLock(data, 4);
  for (int i = 0; i < 4; ++i) {
    Vector3Int top{4 * i, 0, 1};
    data.Card(top)->SetSpecialType(SpecialType::Lightning);
    SpecialManager::Instance().CreateCard(*data.Card(top)).ShowCardSuccess();
  }
  Settle();
  // Lightning on lightning: the second only bounces.
  for (Vector3Int top : {Vector3Int{0, 0, 1}, Vector3Int{4, 0, 1}}) {
    ui::Frame::Get().Collect();
    auto tap = board_probe::TapPoint(*View(top));
    ASSERT_TRUE(tap);
    input::Press(*tap);
    scene.Step();
    input::Release();
    scene.Step();
  }
  Settle();
  EXPECT_EQ(data.GetRemainCount(), 8);
  EXPECT_EQ(controller.SelectedCard(), nullptr);
  EXPECT_FALSE(data.CheckCanMove());
  EXPECT_TRUE(controller.CheckGameOver());
  EXPECT_EQ(host->lastToast, "There are no moves left!");
  Settle();
  EXPECT_EQ(host->GetGameState(), GameState::Start);
  EXPECT_EQ(data.GetRemainCount(), 8);
}

// No move, no shuffle and nothing to bomb: the level ends once, as a loss
// without a revive, instead of the bomb and the test calling each other.
TEST_F(BoardTest, ADeadBoardEndsOnceWithoutRevive) {
  LevelData& data = Start(layouts::FromCards(layouts::Slab(2, 1)));
  CardData& gone = *data.Card({0, 0, 0});
  data.RemoveCardData(gone);
  SpecialManager::Instance().FindCard(View(gone.Pos()), true);
  EXPECT_TRUE(controller.CheckGameOver());
  Settle();
  EXPECT_EQ(host->losses, 1);
  EXPECT_EQ(host->wins, 0);
  EXPECT_FALSE(host->lastCanRevive);
  controller.CheckGameOver();
  EXPECT_EQ(host->Ends(), 1);
}

// The clock running out while a bomb clears the last tiles does not lose a
// board that the model has already won.
TEST_F(BoardTest, TimeOutDuringAWinningBombDoesNotLose) {
  LevelData& data = Start(layouts::FromCards(layouts::Slab(2, 2)));
  ASSERT_TRUE(controller.UseBombProp(5));
  controller.DoDieAnim(false);
  Settle();
  EXPECT_EQ(data.GetRemainCount(), 0);
  EXPECT_EQ(host->wins, 1);
  EXPECT_EQ(host->losses, 0);
}

// A match that ends while a free shuffle runs keeps the board locked for the
// shuffle; taps during the shuffle are refused, and the deal-in completes.
TEST_F(BoardTest, AShuffleKeepsItsLockAndRefusesTaps) {
  LevelData& data = Start(layouts::FromCards(layouts::Slab(6, 2)));
  auto pair = FreePair(data);
  ASSERT_TRUE(pair);
  ASSERT_TRUE(TapTile(pair->first));
  ASSERT_TRUE(TapTile(pair->second));
  ASSERT_TRUE(controller.UseShuffleProp(false));
  int taps = 0;
  for (int i = 0; i < 300 && host->GetGameState() == GameState::Shuffle; ++i, ++taps) {
    if (auto free = FreePair(data)) TapTile(free->first);
    if (host->GetGameState() == GameState::Shuffle) EXPECT_EQ(controller.SelectedCard(), nullptr);
  }
  EXPECT_GT(taps, 10);
  Settle();
  EXPECT_EQ(host->GetGameState(), GameState::Start);
  ExpectViewsMatchModel(data);
}

// A tile's plate hides what lies wholly under its opaque part, such as the
// drop of a tile it covers: that is left out of the frame, and the picture
// is the very one drawn with everything in it.
TEST_F(BoardTest, WhatATilesPlateHidesIsLeftOutAndThePictureStaysTheSame) {
  ASSERT_TRUE(OpenDrawing());
  ui::InstallFrameSource();
  LevelData& data = Start(layouts::FromCards(layouts::SmallPyramid()));
  std::vector<CommonCard*> tiles;
  for (Card* view : SpecialManager::Instance().GetCardList())
    if (auto* tile = dynamic_cast<CommonCard*>(view)) tiles.push_back(tile);
  ASSERT_EQ(tiles.size(), size_t(data.CardDic().Size()));
  for (CommonCard* tile : tiles) {
    tile->m_CardData->SetHasWaterDrop(true);
    tile->m_WaterDropUI->PlayShowAni();
  }
  Seconds(1.f);
  auto draw = [&](size_t& quads) {
    gfx::DrawList list;
    ui::Frame::Get().Draw(list);
    quads = list.Vertices().size() / 4;
    gfx::Renderer::Get().Invalidate();
    host::App::Get().DrawFrame();
    glm::ivec2 size;
    return gfx::Renderer::Get().ReadPixels(size);
  };
  size_t culled = 0, all = 0;
  std::vector<uint8_t> picture = draw(culled);
  for (CommonCard* tile : tiles) tile->m_BGImage->opaqueInset.reset();
  std::vector<uint8_t> everything = draw(all);
  // A tile with another right on top of it shows nothing of its drop.
  size_t under = 0;
  for (CommonCard* tile : tiles) under += data.Card(tile->m_CardData->Pos() + Vector3Int(0, 0, 1)) != nullptr;
  EXPECT_EQ(under, 8u);
  EXPECT_GE(all - culled, under) << "the drops under the tiles right on top of them are left out";
  EXPECT_TRUE(picture == everything) << "what was left out would have shown";
}

// While the drops bob, a frame is redrawn only where they moved, and what
// the stacked plates hide there (inside their opaque parts, the arms of the
// cross included) is not drawn again: the picture is still the one drawn
// whole.
TEST_F(BoardTest, DropsBobbingOverStackedTilesRedrawAsTheWholePicture) {
  ASSERT_TRUE(OpenDrawing());
  ui::InstallFrameSource();
  Start(layouts::FromCards(layouts::SmallPyramid()));
  for (Card* view : SpecialManager::Instance().GetCardList())
    if (auto* tile = dynamic_cast<CommonCard*>(view)) {
      tile->m_CardData->SetHasWaterDrop(true);
      tile->m_WaterDropUI->PlayShowAni();
    }
  gfx::Renderer& renderer = gfx::Renderer::Get();
  Seconds(1.f);
  renderer.Invalidate();
  host::App::Get().DrawFrame();
  int changed = 0;
  for (int frame = 0; frame < 20; ++frame) {
    Seconds(0.05f);
    gfx::FrameStats stats = host::App::Get().DrawFrame();
    glm::ivec2 size;
    std::vector<uint8_t> picture = renderer.ReadPixels(size);
    if (!stats.drawn || stats.redrawnPx >= int64_t{size.x} * size.y) continue;
    ++changed;
    renderer.Invalidate();
    host::App::Get().DrawFrame();
    std::vector<uint8_t> whole = renderer.ReadPixels(size);
    // Cutting triangles to the places may move a channel by a rounding.
    int most = 0;
    for (size_t i = 0; i < whole.size(); ++i) most = std::max(most, std::abs(whole[i] - picture[i]));
    ASSERT_LE(most, 2) << "frame " << frame << ": not the picture drawn whole";
  }
  EXPECT_GE(changed, 10) << "the drops' frames are redrawn in a few places";
}

}  // namespace
