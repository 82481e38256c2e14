/*
 * Drives the dialog and toast manager through whole lifetimes and checks the order in which
 * callbacks, dialog hooks and the close-all event arrive. Test callbacks and the bare dialog's
 * hooks write into one shared log, so a single comparison proves their order. Time moves only when
 * the scene is stepped, which lets a test look between the start of a hide and its end.
 */
#include "framework/ui/ui_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "framework/core/event_manager.h"
#include "home/panel_quit_game.h"

namespace {

// A dialog with no content rectangle: it shows and closes within the call.
struct PanelBare : UIBase {
  // Null until a test sets it, and ShowUI has already run the first show by the time it returns
  // the dialog, so the hooks of that first show leave no entry.
  std::vector<std::string>* log = nullptr;
  void Build(Node&) override {}
  void OnInit(const IUIData*) override { Log("init"); }
  void OnShowComplete() override { Log("show-complete"); }
  void OnClose() override { Log("close"); }
  void Log(const char* what) {
    if (log) log->push_back(what);
  }
};
struct PanelBareChild : PanelBare {};

struct DialogFixture : ::testing::Test {
  Scene scene;
  std::vector<std::string> log;
  int closedAll = 0;

  void SetUp() override {
    // The handler captures this fixture, while the event manager is a singleton that lives on.
    // TearDown therefore has to remove it with the same name, null argument and owner.
    EventManager::Instance().RegisterEvent("UI_EVENT_CLOSE_ALL_DIALOG", nullptr, this,
                                           [this](const EventInfo&) { ++closedAll; });
  }
  void TearDown() override {
    EventManager::Instance().RemoveEvent("UI_EVENT_CLOSE_ALL_DIALOG", nullptr, this);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step();
  }
  // The text is captured by value because the callback runs long after the argument has gone,
  // often some frames later.
  Callback<> Note(std::string what) {
    return Callback<>([this, what] { log.push_back(what); });
  }
};

TEST_F(DialogFixture, ReopeningReusesTheDialogAndGathersCallbacksAndASecondCloseIsIgnored) {
  UIManager& ui = UIManager::Instance();
  PanelQuitGame& first = ui.ShowUI<PanelQuitGame>(nullptr, {.onCloseed = Note("closed-1")});
  Frames(30);  // the pop-in preset has ended
  PanelQuitGame& again =
      ui.ShowUI<PanelQuitGame>(nullptr, {.onBeforeClose = Note("before-2"), .onCloseed = Note("closed-2")});
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(ui.OpenDialogs().size(), 1u);

  // The reference does not keep the node alive: it reads as false at the end of the test, once the
  // hide has finished and the node is destroyed.
  Ref<Node> node = first.GetNode();
  ui.CloseUI<PanelQuitGame>();
  ui.CloseUI(&first);  // a second close of a dialog already closing
  EXPECT_FALSE(ui.HasOpenedDialog());
  EXPECT_EQ(log, (std::vector<std::string>{"before-2"}));
  EXPECT_EQ(closedAll, 0) << "the stack empties when the hide preset ends, not when it starts";

  Frames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"before-2", "closed-1", "closed-2"}));
  EXPECT_EQ(closedAll, 1);
  EXPECT_FALSE(node);
}

TEST_F(DialogFixture, WithoutContentADialogRunsItsWholeShowAndCloseInsideTheCalls) {
  UIManager& ui = UIManager::Instance();
  PanelBare& bare = ui.ShowUI<PanelBare>(nullptr, {.onShowComplete = Note("cb-show")});
  bare.log = &log;
  // The second show passes no onShowComplete, yet cb-show appears again, since callbacks from the
  // earlier show of an open dialog are kept. The log thus reads cb-show from the first call, then
  // init, cb-show and show-complete from this one.
  ui.ShowUI<PanelBare>(nullptr, {.onCloseed = Note("cb-closed")});
  EXPECT_EQ(log, (std::vector<std::string>{"cb-show", "init", "cb-show", "show-complete"}));

  EXPECT_EQ(ui.GetUI<PanelBareChild>(), nullptr) << "only the exact type matches";
  ui.ShowUI<PanelBareChild>();
  EXPECT_EQ(ui.OpenDialogs().size(), 2u);
  EXPECT_EQ(ui.GetLastOpenUI(), ui.GetUI<PanelBareChild>());

  log.clear();
  ui.CloseUI(&bare);
  ui.CloseUI(&bare);
  // The caller's callback comes before the dialog's own OnClose, and the second CloseUI adds
  // nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"cb-closed", "close"}));
  EXPECT_EQ(closedAll, 0) << "another dialog is still open";
  ui.CloseUI<PanelBareChild>();
  EXPECT_EQ(closedAll, 1);
}

TEST_F(DialogFixture, TheCloseButtonClosesOnceHoweverOftenItIsTapped) {
  UIManager& ui = UIManager::Instance();
  int closed = 0;
  PanelQuitGame& quit = ui.ShowUI<PanelQuitGame>(nullptr, {.onCloseed = Callback<>([&] { ++closed; })});
  Frames(30);
  quit.CloseBtn->GetButton().Click();
  quit.CloseBtn->GetButton().Click();  // the click guard swallows this one
  EXPECT_TRUE(ui.HasOpenedDialog()) << "the callback runs after the click has been handled";
  Frames(40);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ui.HasOpenedDialog());
}

TEST_F(DialogFixture, AFourthToastTakesOverTheOldestAndAllReturnToThePool) {
  UIManager& ui = UIManager::Instance();
  // Three toasts fit on screen, so "four" reuses the one that showed "one" and the count stays at
  // 3.
  for (const char* m : {"one", "two", "three", "four"}) ui.ShowToast(m);
  EXPECT_EQ(ui.ToastsOnScreen(), 3);
  Frames(20);
  ui.ShowToast("a message of well over thirty-six characters");
  EXPECT_EQ(ui.ToastsOnScreen(), 3);
  Frames(120);
  EXPECT_EQ(ui.ToastsOnScreen(), 0);
}

}  // namespace
