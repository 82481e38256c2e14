/*
 * Builds the node tree of a background tile and hands its parts to a BgItem component, whose
 * InitItem later fills in the sprite, the level text and the lock state. Grid and Build share
 * kTileSize, so the cells and the tiles in them keep the same size.
 */
#include "aquarium/tank/bg_item.h"
#include "engine/scene/build_scope.h"
#include "engine/ui/layout.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr glm::vec2 kTileSize{260.f, 400.f};
// Leaves 36 units of the card's width and 40 of its height as a border.
constexpr glm::vec2 kPreviewSize{224.f, 360.f};
constexpr glm::vec2 kGridSpacing{30.f, 36.f};
// Three tiles 260 wide with two gaps of 30 take a width of 840.
constexpr int kColumns = 3;
// InitItem overwrites the alpha with kLockMaskAlpha, so a new alpha has to go in both places.
constexpr glm::vec4 kLockMask{0.08f, 0.12f, 0.25f, 0.7f};
}  // namespace

void BgItem::Grid(Node& parent) {
  GridLayout& grid = parent.Add<GridLayout>();
  grid.cellSize = kTileSize;
  grid.spacing = kGridSpacing;
  grid.constraint = GridLayout::Constraint::FixedColumns;
  grid.constraintCount = kColumns;
}

BgItem& BgItem::Build(Node& parent) {
  BuildScope scope;
  Node& root = kit::Place(parent, "BgItem", 0, 0, kTileSize);
  Node& card = kit::Card(root, "Frame", {.size = kTileSize});
  card.Get<Image>()->raycastTarget = true;
  card.Add<Button>();
  auto& btn = card.Add<ButtonTouchEffect>();
  Node& holder = kit::Place(card, "SceneParent", 0, 0, kPreviewSize);
  Image& preview = holder.Add<Image>();
  preview.SetPreserveAspect(false);
  Node& selected = kit::Icon(card, "icons/check", {.size = 90.f, .x = 90.f, .y = -150.f}).GetNode();
  Node& lock = kit::Place(card, "LockObj", 0, 0, kPreviewSize);
  Image& mask = lock.Add<Image>();
  mask.SetColor(kLockMask);
  mask.raycastTarget = false;
  kit::Icon(lock, "icons/lock", {.size = 110.f, .y = 40.f});
  // "Win Level 100" stays on one line: a long one gets smaller.
  Text& lockText = kit::Label(lock, "",
                              {.size = 40.f,
                               .color = kit::look::kWhite,
                               .outline = true,
                               .y = -60.f,
                               .box = {kPreviewSize.x - 16.f, 0.f},
                               .wrap = false});
  // The size goes from 40 down to 28 at the least to fit a box 224 - 16 = 208 wide.
  lockText.SetBestFit(true, 28.f, 40.f);
  Text& fresh = kit::Badge(card, "New", {.x = -70.f, .y = 175.f});
  BgItem& item = root.Add<BgItem>();
  item.m_Btn = btn, item.m_ScenePreImage = preview, item.m_SceneParent = holder;
  item.m_Frame = *card.Get<Image>(), item.m_FrameSprite = "kit/list_item";
  item.m_SelectedObj = selected, item.m_LockObj = lock, item.m_LockMaskImage = mask,
  item.m_LockText = lockText;
  // Badge returns its text, so the text's parent is stored and hiding it hides more than the
  // label.
  item.m_NewUnlockObj = *fresh.GetNode().Parent();
  return item;
}
