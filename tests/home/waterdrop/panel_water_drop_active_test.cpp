// The water-drop dialog as it opens, with the shipped tiers: every reward
// count stands on its row's card, and the list comes to rest with the tier
// being filled and the one filled last wholly in view.
#include "home/waterdrop/panel_water_drop_active.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/time_util.h"
#include "framework/ui/ui_manager.h"
#include "home/live_fixture.h"
#include "home/waterdrop/water_drop_active_manager.h"

namespace {

struct PanelWaterDropActiveTest : LiveFixture {
  void TearDown() override {
    CloseDialogs();
    LiveFixture::TearDown();
  }
  // The shipped tiers, as the season reads them.
  std::vector<WaterDropConfigData> Tiers() {
    StatusManager::SetCurrentMaxLevel(20);
    WaterDropActiveManager::Instance().InitActive();
    return WaterDropActiveManager::Instance().WaterDropConfigDatas();
  }
  // Opens the dialog with that many tiers filled and a few drops in the next.
  PanelWaterDropActive& OpenAt(int filled) {
    std::vector<WaterDropConfigData> tiers = Tiers();
    EXPECT_LT(filled, static_cast<int>(tiers.size()));
    int total = tiers[filled].NeedQuantity / 2;
    for (int i = 0; i < filled; ++i) total += tiers[i].NeedQuantity;
    int now = TimeUtil::GetNowTimeStamp();
    StatusManager::SetWaterDropPlayerData({total, now - 100, now + 86400, filled});
    Restart<WaterDropActiveManager>();
    WaterDropActiveManager::Instance().InitActive();
    EXPECT_EQ(WaterDropActiveManager::Instance().level(), filled);
    auto& dialog = UIManager::Instance().ShowUI<PanelWaterDropActive>();
    Run(1.f);  // past the show and the list's glide
    return dialog;
  }
};

TEST_F(PanelWaterDropActiveTest, EveryRewardCountStandsOnItsRowsFace) {
  PanelWaterDropActive& dialog = OpenAt(1);
  ASSERT_FALSE(dialog.Cells.empty());
  for (auto& cell : dialog.Cells) {
    Node& card = cell->GetNode();
    Rect face = CardFace(card);
    int counts = 0;
    for (Text* text : card.GetAllInChildren<Text>()) {
      if (!text->GetText().starts_with("x")) continue;
      ++counts;
      Rect box = In(card, text->GetNode());
      EXPECT_GE(box.min.y, face.min.y - 0.5f) << "runs onto the card's lip";
      EXPECT_LE(box.max.y, face.max.y + 0.5f) << "runs onto the card's rim";
    }
    EXPECT_GE(counts, 1);
  }
}

TEST_F(PanelWaterDropActiveTest, TheListOpensWithTheTierBeingFilledAndTheLastFilledInView) {
  const int rows = static_cast<int>(Tiers().size());
  ASSERT_GE(rows, 3);
  // None filled, the lowest only, one in the middle, all but the last.
  for (int filled : {0, 1, rows / 2, rows - 1}) {
    SCOPED_TRACE(filled);
    PanelWaterDropActive& dialog = OpenAt(filled);
    Node& view = dialog.LevelScroll->GetNode();
    Rect seen = view.LocalRect();
    // Cell 0 shows the last tier, the last cell the first.
    for (int id : {filled, filled + 1}) {
      if (id < 1) continue;
      SCOPED_TRACE("tier " + std::to_string(id));
      Rect row = In(view, dialog.Cells[rows - id]->GetNode());
      EXPECT_GE(row.min.y, seen.min.y - 0.5f) << "cut off at the list's bottom";
      EXPECT_LE(row.max.y, seen.max.y + 0.5f) << "cut off at the list's top";
    }
    UIManager::Instance().CloseUI(&dialog);
    Run(1.f);
  }
}

}  // namespace
