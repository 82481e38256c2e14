/*
 * Lays out six small day items in a grid and the wide seventh below them, appended in day order
 * because ClaimToday uses the day as an index into m_DailyItems.
 */
#include "framework/ui/kit/kit.h"
#include "home/signin/panel_pop_daily_reward.h"

namespace {
constexpr float kHeight = 1360.f;
constexpr float kColumnGap = 270.f;
constexpr float kRowTop = 290.f;
constexpr float kRowGap = 330.f;
constexpr float kWideY = -350.f;
constexpr int kColumns = 3;
constexpr int kSmallDays = 6;
}  // namespace

void PanelPopDailyReward::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Daily Sign-in", .height = kHeight});
  m_Content = frame.content;
  m_CloseBtn = frame.close;
  kit::Label(*frame.body, "Come back every day for a gift!", {.y = kHeight / 2 - 150.f});
  for (int i = 0; i < kSmallDays; ++i) {
    DailyItem& item = DailyItem::Build(*frame.body, i, false);
    // Item 4 has column 1 and row 1: x is (1 - 1) * 270 = 0 and y is 290 - 330 = -40.
    item.GetNode().SetAnchoredPosition({(i % kColumns - 1) * kColumnGap, kRowTop - (i / kColumns) * kRowGap});
    m_DailyItems.emplace_back(item);
  }
  DailyItem& last = DailyItem::Build(*frame.body, kSmallDays, true);
  last.GetNode().SetAnchoredPosition({0, kWideY});
  m_DailyItems.emplace_back(last);
}
