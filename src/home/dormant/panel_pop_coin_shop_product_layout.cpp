#include "framework/ui/kit/kit.h"
#include "home/dormant/panel_pop_coin_shop_product.h"
#include "home/home_layout.h"

namespace {
constexpr float kTitleY = 330.f;
constexpr float kClaimY = -330.f;
constexpr float kPropsY = 0.f;
constexpr float kPlayButtonY = 180.f;
}  // namespace

void PanelPopCoinShopProduct::Build(Node& root) {
  // A dimmed screen, the ribbon over the contents and the claim below; the
  // claim starts by itself, so its button only shows the word.
  Node& dim = kit::Place(root, "Mask", 0, 0, {0, 0});
  dim.Stretch();
  dim.Add<Image>("kit/frame").SetColor({0.f, 0.f, 0.f, 0.7f});
  Node& content = kit::Place(root, "Content", 0, 0, {1080, 1000});
  m_Content = content;
  TextTitle = kit::Ribbon(content, "Congratulations!", {.y = kTitleY});
  RectProps = kit::Place(content, "RectProps", 0, kPropsY, {0, 0});
  BtnClaim = kit::Button(content, "BtnClaim", {.label = "Claim", .y = kClaimY});
  TextClaim = BtnClaim->GetNode().GetInChildren<Text>(true);
  // The fly targets stand where the home screen keeps the counters and the
  // play button.
  Node& top = kit::Place(root, "Top", 0, 0, {0, 0});
  top.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  RectClaimCoin = kit::Place(top, "RectClaimCoin", kCoinCounterX, kTopBarY, {0, 0});
  RectClaimDiamond = kit::Place(top, "RectClaimDiamond", kCoinCounterX, kTopBarY, {0, 0});
  RectClaimLife = kit::Place(top, "RectClaimLife", kLifeCounterX, kTopBarY, {0, 0});
  Node& bottom = kit::Place(root, "Bottom", 0, 0, {0, 0});
  bottom.SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
  RectClaimProps = kit::Place(bottom, "RectClaimProps", 0, kPlayButtonY, {0, 0});
  RectClaimShop = kit::Place(bottom, "RectClaimShop", 0, kPlayButtonY, {0, 0});
}
