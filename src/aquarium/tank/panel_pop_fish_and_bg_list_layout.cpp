/*
 * Builds the dialog's frame, grid and template tile, and stores the references that OnInit later
 * uses, so Build has to run before it.
 */
#include "aquarium/tank/panel_pop_fish_and_bg_list.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr float kDialogHeight = 1240.f;
constexpr glm::vec2 kGridArea{840.f, 1000.f};
}  // namespace

void PanelPopFishAndBgList::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Scenes", .height = kDialogHeight});
  m_Content = frame.content;
  m_CloseBtn = frame.close;
  Node& grid = kit::Place(*frame.body, "BgItemParent", 0, -20.f, kGridArea);
  BgItem::Grid(grid);
  m_BgItemParent = grid;
  m_BgItemObj = BgItem::Build(*frame.body).GetNode();
}
