#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/kit/kit.h"
#include "home/home_layout.h"
#include "home/panel_pop_shop.h"

namespace {
constexpr float kHeight = 1560.f;
constexpr glm::vec2 kViewSize{980.f, 1300.f};
constexpr float kViewY = -40.f;
}  // namespace

void PanelPopShop::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Shop", .height = kHeight});
  m_Content = frame.content;
  BtnClose = frame.close;
  Node& view = kit::Place(*frame.body, "ScrollView", 0, kViewY, kViewSize);
  view.Add<RectMask>();
  Node& items = kit::Column(view, "ItemsRect", {.spacing = 22});
  items.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  items.pivot = {0.5f, 1.f};
  auto& scroll = view.Add<ScrollRect>();
  scroll.content = items;
  scroll.movement = ScrollRect::Movement::Elastic;
  ItemParent = items;
  Node& top = kit::Place(root, "Top", 0, 0, {0, 0});
  top.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  BtnDiamond = BtnDiamond::Build(top, kCoinCounterX, kTopBarY, false);
  BtnLife = BtnLife::Build(top, kLifeCounterX, kTopBarY);
  BtnLife->ImgAdd->SetActive(false);
}
