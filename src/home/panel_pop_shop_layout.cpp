#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/kit/kit.h"
#include "home/home_layout.h"
#include "home/panel_pop_shop.h"

namespace {
constexpr float kHeight = 1440.f;
constexpr float kWidth = 980.f;
constexpr float kCountersRoom = 580.f;
// The list fills the face from just under the ribbon's lower edge down to
// the rim; its rows fade out at both edges.
constexpr float kViewSide = 20.f;
constexpr float kViewTop = 34.f;
constexpr float kViewBottom = 10.f;
}  // namespace

void PanelPopShop::Build(Node& root) {
  // Short screens keep the counters above the ribbon.
  float height = std::min(kHeight, ui::CanvasSize().y - kCountersRoom);
  auto frame = kit::Dialog(root, {.title = "Shop", .height = height, .width = kWidth});
  m_Content = frame.content;
  BtnClose = frame.close;
  Node& view = frame.body->AddChild("ScrollView");
  view.Stretch();
  view.sizeDelta = {-kViewSide, -(kViewTop + kViewBottom)};
  view.localPosition.y = (kViewBottom - kViewTop) / 2.f;
  view.Add<RectMask>();
  // Drags anywhere on the list move it.
  view.Add<Image>().SetColor({1.f, 1.f, 1.f, 0.f});
  Node& items = kit::Column(view, "ItemsRect", {.spacing = 22});
  items.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  items.pivot = {0.5f, 1.f};
  auto& scroll = view.Add<ScrollRect>();
  scroll.content = items;
  scroll.movement = ScrollRect::Movement::Elastic;
  ItemParent = items;
  kit::ListEdges(view);
  Node& top = kit::Place(root, "Top", 0, 0, {0, 0});
  top.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  BtnDiamond = BtnDiamond::Build(top, kCoinCounterX, kTopBarY, false);
  BtnLife = BtnLife::Build(top, kLifeCounterX, kTopBarY);
  BtnLife->ImgAdd->SetActive(false);
}
