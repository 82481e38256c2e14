// The hint controller from the player's side: the auto-hint after 12 s of
// idle play, held by a pause and restarted by a match; the hint prop's two
// groups; and "ResetPopClick" once nothing is owed.
#include "board/view/hint_controller.h"

#include <algorithm>
#include <set>

#include "board/view/board_fixture.h"
#include "framework/core/event_manager.h"
#include "framework/data/prop_type.h"
#include "framework/data/status_manager.h"

namespace {

struct HintTest : BoardFixture {
  int resetPopClicks = 0;
  HintController& hints = *controller.m_HintController;

  HintTest() {
    StatusManager::SetAutoHint(true);
    EventManager::Instance().RegisterEvent(events::ResetPopClick, nullptr, this, [this](const EventInfo& e) {
      const PropType* prop = e.Get<PropType>();
      if (prop && *prop == PropType::Hint) ++resetPopClicks;
    });
  }
  ~HintTest() override { EventManager::Instance().RemoveEvent(events::ResetPopClick, nullptr, this); }

  // Free tiles in a row, far enough apart that each is free; faces in pairs
  // 1 1 2 2 3 3 ..., or as given.
  LevelData& Row(std::vector<int> faces) {
    EntryList cards;
    for (size_t i = 0; i < faces.size(); ++i) cards.push_back(layouts::P(4 * static_cast<int>(i), 0, 0));
    LevelData& data = Start(layouts::FromCards(cards));
    for (size_t i = 0; i < faces.size(); ++i) data.Card({4 * static_cast<int>(i), 0, 0})->SetValue(faces[i]);
    return data;
  }
  static std::vector<int> Pairs(int n) {
    std::vector<int> faces;
    for (int i = 1; i <= n; ++i) faces.insert(faces.end(), {i, i});
    return faces;
  }
  std::set<int> HintedFaces() {
    std::set<int> faces;
    for (Card* c : hints.HintList()) faces.insert(c->m_CardData->Value());
    return faces;
  }
  // Taps the two tiles of the hint on show.
  void MatchTheHint() {
    std::vector<Card*> group = hints.HintList();
    ASSERT_GE(group.size(), 2u);
    Vector3Int a = group[0]->m_CardData->Pos(), b = group[1]->m_CardData->Pos();
    ASSERT_TRUE(TapTile(a));
    ASSERT_TRUE(TapTile(b));
    Settle();
  }
};

TEST_F(HintTest, IdlePlayShowsAnAutoHintAfterTwelveSecondsAndAPauseFreezesTheCount) {
  Row(Pairs(4));
  EXPECT_EQ(resetPopClicks, 1) << "the board became playable with nothing owed";
  Seconds(11.8f);
  EXPECT_EQ(hints.State(), HintController::HintState::None);
  Seconds(0.4f);
  ASSERT_EQ(hints.State(), HintController::HintState::AutoHint);
  EXPECT_EQ(hints.HintList().size(), 2u);
  EXPECT_EQ(HintedFaces().size(), 1u) << "one face group";

  // A match clears it; then about 8 s (the settling included), a pause of
  // 30 s, and 4 s more of play.
  MatchTheHint();
  EXPECT_EQ(hints.State(), HintController::HintState::None);
  Seconds(6.5f);
  EventManager::Instance().TriggerEvent(events::GameAutoHintPause, true);
  Seconds(30.f);
  EXPECT_EQ(hints.State(), HintController::HintState::None) << "the pause holds the count";
  EventManager::Instance().TriggerEvent(events::GameAutoHintPause, false);
  Seconds(2.5f);
  EXPECT_EQ(hints.State(), HintController::HintState::None);
  Seconds(2.5f);
  EXPECT_EQ(hints.State(), HintController::HintState::AutoHint) << "the count went on where it stopped";
}

TEST_F(HintTest, TapsThatDontMatchKeepTheCountAndTheBlinkStaysForItsOwnTiles) {
  LevelData& data = Row({1, 2, 1, 2, 3, 3});
  Seconds(5.f);
  // Two faces that don't pair: a selection, then another.
  ASSERT_TRUE(TapTile({0, 0, 0}));
  ASSERT_TRUE(TapTile({4, 0, 0}));
  if (Card* selected = controller.SelectedCard()) ASSERT_TRUE(TapTile(selected->m_CardData->Pos()));
  ASSERT_EQ(controller.SelectedCard(), nullptr);
  Seconds(7.2f);
  ASSERT_EQ(hints.State(), HintController::HintState::AutoHint) << "no delay for taps without a match";

  // Tapping one of the blinking tiles keeps the blink.
  std::vector<Card*> blinking = hints.HintList();
  ASSERT_FALSE(blinking.empty());
  ASSERT_TRUE(TapTile(blinking[0]->m_CardData->Pos()));
  EXPECT_EQ(hints.State(), HintController::HintState::AutoHint);
  // Any other tile clears it and starts a fresh 12 s.
  const int kept = blinking[0]->m_CardData->Value();
  for (auto& slot : data.CardDic()) {
    if (!slot.value->IsLive() || slot.value->Value() == kept) continue;
    ASSERT_TRUE(TapTile(slot.value->Pos()));
    break;
  }
  EXPECT_EQ(hints.State(), HintController::HintState::None);
  EXPECT_TRUE(hints.Waiting());
  Seconds(11.8f);
  EXPECT_EQ(hints.State(), HintController::HintState::None);
  Seconds(0.4f);
  EXPECT_EQ(hints.State(), HintController::HintState::AutoHint);
}

TEST_F(HintTest, TheHintPropShowsTwoGroupsThenFreesItsButton) {
  Row(Pairs(4));
  ASSERT_EQ(resetPopClicks, 1);
  controller.UsePropHint();
  ASSERT_EQ(hints.State(), HintController::HintState::Hint);
  EXPECT_FALSE(hints.Waiting()) << "no auto-hint count while a hint shows";
  for (Card* c : hints.HintList()) EXPECT_TRUE(c->IsHinted());
  const std::set<int> first = HintedFaces();

  MatchTheHint();
  ASSERT_EQ(hints.State(), HintController::HintState::Hint) << "the second group, after the match";
  EXPECT_NE(HintedFaces(), first);
  EXPECT_EQ(resetPopClicks, 1) << "the button still waits";

  MatchTheHint();
  EXPECT_EQ(hints.State(), HintController::HintState::None);
  EXPECT_EQ(resetPopClicks, 2) << "nothing owed: the hint button takes taps again";
  EXPECT_TRUE(hints.Waiting());
}

TEST_F(HintTest, AFourTileFaceIsMarkedWholeAndTheOptionGovernsTheAutoHint) {
  Row({5, 5, 5, 5});
  controller.UsePropHint();
  EXPECT_EQ(hints.HintList().size(), 4u);
  for (Card* c : hints.HintList()) EXPECT_TRUE(c->IsHinted());

  // With the option off no auto-hint comes; switching it off clears one.
  hints.ResetData(false);
  StatusManager::SetAutoHint(false);
  hints.TryStartAutoHintWait();
  Seconds(13.f);
  EXPECT_EQ(hints.State(), HintController::HintState::None);
  StatusManager::SetAutoHint(true);
  EventManager::Instance().TriggerEvent(events::AutoHintStateChange);
  Seconds(13.f);
  EXPECT_EQ(hints.State(), HintController::HintState::None) << "switching on starts nothing by itself";
  EventManager::Instance().TriggerEvent(events::GameAutoHintPause, false);
  Seconds(12.2f);
  ASSERT_EQ(hints.State(), HintController::HintState::AutoHint) << "the next occasion starts the count";
  StatusManager::SetAutoHint(false);
  EventManager::Instance().TriggerEvent(events::AutoHintStateChange);
  EXPECT_EQ(hints.State(), HintController::HintState::None) << "cleared at once";
  EXPECT_TRUE(hints.HintList().empty());
}

}  // namespace
