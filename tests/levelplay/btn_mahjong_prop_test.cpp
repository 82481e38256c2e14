// A booster button shows its own booster's icon set, and only while the
// booster is unlocked.
#include "levelplay/btn_mahjong_prop.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/home_fixture.h"
#include "levelplay/prop_time_limit_ui.h"
#include "levelplay/props_btn_icon.h"

namespace {

struct BoosterButton : HomeFixture {};

TEST_F(BoosterButton, ShowsItsOwnIconSetOnlyWhileUnlocked) {
  BtnMahjongProp& button = BtnMahjongProp::Build(*screen, PropType::LightningCard, 0, 0);
  Run(0.1f);
  // Pointers to all six icon sets, so the count below also catches another booster's set left on
  // beside the lightning one.
  const Ref<PropsBtnIcon>* sets[] = {&button.BmobPropsBtnIcon,      &button.GoldFishPropsBtnIcon,
                                     &button.LightningPropsBtnIcon, &button.HintPropsBtnIcon,
                                     &button.SwapPropsBtnIcon,      &button.AddTimePropsBtnIcon};
  // Counts by ActiveInHierarchy, so a set whose own flag is on but whose parent is off counts as
  // hidden.
  auto shown = [&] {
    int count = 0;
    for (auto* set : sets) count += (*set)->GetNode().ActiveInHierarchy();
    return count;
  };
  // Going through both states twice shows that unlocking brings the icons back after a lock, and
  // that locking again hides them: the count runs 0, 1, 0, 1.
  for (bool locked : {true, false, true, false}) {
    SCOPED_TRACE(locked ? "locked" : "unlocked");
    button.SetLock(locked);
    EXPECT_EQ(shown(), locked ? 0 : 1);
    EXPECT_EQ(button.LightningPropsBtnIcon->GetNode().ActiveSelf(), !locked);
    EXPECT_EQ(button.LightningPropsBtnIcon->UnlockIcon->GetNode().ActiveSelf(), !locked);
    // The set's own LockIcon stays hidden in both states; the locked look comes from the button's
    // Lock node.
    EXPECT_FALSE(button.LightningPropsBtnIcon->LockIcon->GetNode().ActiveInHierarchy());
    EXPECT_EQ(button.Lock->ActiveSelf(), locked);
    if (locked) EXPECT_EQ(button.UnlockTxt->GetText(), "LVL 18");
  }
  EXPECT_FALSE(button.CanShowTimeLimit());
  EXPECT_FALSE(button.TimeLimitUI->GetNode().ActiveSelf()) << "no booster is time-limited";
}

}  // namespace
