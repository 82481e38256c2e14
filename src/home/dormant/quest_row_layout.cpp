/*
 * Lays out one goal row and switches it between its three states. QuestRow creates all the
 * controls at once and returns their handles; ShowQuestRowState later fills the bar and leaves the
 * matching control active. A caller should therefore set a state after building, since QuestRow
 * itself hides none of them.
 */
#include "framework/ui/kit/kit.h"
#include "home/dormant/quest_row.h"

namespace {
constexpr glm::vec2 kRowSize{900.f, 200.f};
constexpr glm::vec2 kControlSize{220.f, 100.f};
// The go button, claim button and collected mark share this place and size, so two active at once
// would overlap.
constexpr float kControlX = 310.f;
}  // namespace

QuestRowParts QuestRow(Node& parent, std::string_view name, float y) {
  QuestRowParts row;
  Node& card = kit::Card(parent, name, {.y = y, .size = kRowSize});
  // A plain pointer: it is usable only as long as the card exists.
  row.rect = &card;
  kit::Icon(card, "icons/coin", {.size = 90, .x = -380, .y = 20});
  row.reward = kit::Label(card, "0", {.size = 40, .x = -380, .y = -55, .box = {140, 0}});
  row.desc = kit::Label(card, "", {.size = 40, .x = -40, .y = 45, .box = {520, 0}});
  auto bar = kit::Bar(card, "Progress", {.width = 440, .x = -40, .y = -40});
  row.progress = bar.fill;
  row.progressText = bar.text;
  row.inProgressBtn =
      kit::Button(card, "InProgressBtn", {.label = "Go", .x = kControlX, .size = kControlSize});
  row.inProgressText = row.inProgressBtn->GetNode().GetInChildren<Text>(true);
  row.collectBtn =
      kit::Button(card, "CollectBtn",
                  {.label = "Claim", .style = kit::Style::Orange, .x = kControlX, .size = kControlSize});
  row.collectText = row.collectBtn->GetNode().GetInChildren<Text>(true);
  Node& mark = kit::Place(card, "Collected", kControlX, 0, kControlSize);
  kit::Icon(mark, "icons/check", {.size = 90});
  row.collected = mark;
  return row;
}

void ShowQuestRowState(const QuestRowParts& row, float fraction, int progress, int target, int state) {
  // Bar and text may be absent, but the three controls below are required.
  if (row.progress) row.progress->SetFillAmount(fraction);
  if (row.progressText) row.progressText->SetText(std::to_string(progress) + "/" + std::to_string(target));
  // A state outside 0 to 2 hides all three controls.
  row.inProgressBtn->GetNode().SetActive(state == 0);
  row.collectBtn->GetNode().SetActive(state == 1);
  row.collected->SetActive(state == 2);
}
