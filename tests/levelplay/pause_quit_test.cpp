// The pause dialog shows each switch by its on or off picture as stored, and
// the quit dialog beats the picture of what quitting costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/ui/ui_manager.h"
#include "home/home_fixture.h"
#include "levelplay/game_manager.h"
#include "levelplay/panel_pause.h"
#include "levelplay/panel_pop_quit.h"
#include "levelplay/streak_cases.h"

namespace {

struct PauseAndQuit : HomeFixture {
  void TearDown() override {
    // The win streak lives in a singleton and c.Apply() may change it, so it is zeroed here to
    // keep it from leaking into later tests.
    CloseDialogs();
    GameManager::Instance().CurWinStreakData().WinningStreakCount = 0;
    HomeFixture::TearDown();
  }
  // Whether the switch shows its on picture; fails when both or neither show.
  static bool ShowsOn(const Ref<Image>& on, const Ref<Image>& off) {
    // The on picture is judged by its alpha, the off picture by its node being active along with
    // its parents.
    bool onShown = on->Alpha() > 0.f;
    bool offShown = off->GetNode().ActiveInHierarchy();
    EXPECT_NE(onShown, offShown) << "one picture of a switch shows";
    return onShown;
  }
};

TEST_F(PauseAndQuit, EachSwitchShowsItsOnOrOffPictureAsStored) {
  // The switches are stored before the dialog opens, with sound unlike the other two, so a picture
  // reading the wrong setting shows up.
  StatusManager::SetMusic(false);
  StatusManager::SetSound(true);
  StatusManager::SetVibrate(false);
  auto& pause = UIManager::Instance().ShowUI<PanelPause>(SettingData{});
  Run(1.f);
  EXPECT_FALSE(ShowsOn(pause.BGMOn, pause.BGMOff));
  EXPECT_TRUE(ShowsOn(pause.AudioOn, pause.AudioOff));
  EXPECT_FALSE(ShowsOn(pause.VibrateOn, pause.VibrateOff));
  EXPECT_TRUE(pause.BGMOff->Grey());

  pause.OnClickMusicSwitch();
  pause.OnClickSoundSwitch();
  Frames(2);
  EXPECT_TRUE(StatusManager::Music());
  EXPECT_TRUE(ShowsOn(pause.BGMOn, pause.BGMOff));
  EXPECT_FALSE(ShowsOn(pause.AudioOn, pause.AudioOff));
  EXPECT_FALSE(ShowsOn(pause.VibrateOn, pause.VibrateOff)) << "untouched";
}

TEST_F(PauseAndQuit, TheQuitDialogBeatsThePictureOfWhatIsAtStake) {
  for (const StreakCase& c : kStreakCases) {
    SCOPED_TRACE(c.Name());
    c.Apply();
    PanelPopQuitData open;
    open.LevelId = c.level;
    auto& quit = UIManager::Instance().ShowUI<PanelPopQuit>(open);
    Frames(2);
    // HeartAnim2 belongs to a streak at stake, HeartAnim1 to the plain loss; the other one must
    // stay still.
    ClipPlayer* shown = c.atStake ? quit.HeartAnim2.TryGet() : quit.HeartAnim1.TryGet();
    ClipPlayer* other = c.atStake ? quit.HeartAnim1.TryGet() : quit.HeartAnim2.TryGet();
    ASSERT_TRUE(shown && other);
    EXPECT_EQ(quit.GetCurHeartAnimator(), shown);
    EXPECT_FALSE(shown->IsPlaying()) << "the beat waits for the dialog to stand";
    Node& heart = shown->GetNode();
    float largest = 0.f;
    // The scale is sampled on each of 90 frames, because the beat's peak is brief and a single
    // late reading could miss it.
    for (int i = 0; i < 90; ++i, Frames(1)) largest = std::max(largest, heart.localScale.x);
    EXPECT_EQ(shown->Current(), "Play");
    EXPECT_GT(largest, 1.1f) << "the heart beats";
    EXPECT_FALSE(other->IsPlaying());
    // An empty clip name shows that this heart never started; IsPlaying() alone would also be
    // false after a finished beat.
    EXPECT_EQ(other->Current(), "");
    Run(1.f);
    // By now the beat must have ended by itself, so a looping clip would fail here.
    EXPECT_FALSE(shown->IsPlaying());
    EXPECT_FLOAT_EQ(heart.localScale.x, 1.f) << "and settles";
    CloseDialogs();
  }
}

}  // namespace
