/*
 * Builds the three node trees that a shop cell is drawn on: bundle, removal of ads and coin pack.
 * Each builder starts from Cell, which makes the root, the component and the card, then adds its
 * own parts and stores references to them in the component's fields. The drawing code finds some
 * parts by name ("Text", "ImgIcon", "TxtBg") and others by child index, so names and the order of
 * children here must match what it looks up. Badges and bundle slots start hidden, and drawing a
 * row turns on those it needs.
 */
#include <array>

#include "framework/ui/kit/kit.h"
#include "home/cell_coin_shop_item.h"

namespace {
constexpr glm::vec2 kGiftSize{900.f, 460.f};
constexpr glm::vec2 kCoinSize{900.f, 170.f};
constexpr glm::vec2 kPriceSize{270.f, 104.f};
constexpr float kPriceTextSize = 46.f;
constexpr int kGiftSlots = 7;
// Seven slots of 112 with no spacing take 784 of the inset's 840; an eighth would need 896 and
// overflow it.
constexpr float kSlotWidth = 112.f;
constexpr float kSlotIcon = 84.f;
constexpr float kSmallText = 44.f;
// Where the badges end, in from the card's right edge.
constexpr float kBadgeInset = 20.f;
// The removal card: its badge straddles the top edge above a lowered title,
// its pictures in the middle and its price below them, or, on the offer,
// the dialog's main button under the card.
struct RemoveAdCard {
  glm::vec2 size;
  // Offsets from the card's centre, with y upwards.
  float badgeY, titleY, picturesY;
  glm::vec2 price;
  float priceY, priceText;
};
// The card's top edge is at 330 / 2 = 165, so a badge at 175 sits across it. The price, 104 high
// at -105, ends at -157, just inside the bottom edge at -165.
constexpr RemoveAdCard kRemoveAdCell{{440.f, 330.f}, 175.f, 100.f, 8.f, kPriceSize, -105.f, kPriceTextSize};
// Here the bottom edge is at -135, so a price at -240 falls below the card.
constexpr RemoveAdCard kRemoveAdOffer{
    {600.f, 270.f}, 145.f, 75.f, -35.f, kit::look::kButtonSize, -240.f, kit::look::kButtonTextSize};
// The order follows ItemTargetType, whose value picks the child. The empty first entry stands for
// None and keeps the others at 1 to 4.
constexpr std::array<std::string_view, 5> kBadges{"", "Limited", "Popular", "Best value", "Double"};

// The badge in the cell's corner; its children 1 to 4 are the badges of the
// four targets, all hidden until a row asks for one. Badges differ in width,
// so each ends at the mark's x: a long one grows inwards, not off the card.
Ref<Node> CornerMark(Node& parent, float right, float y) {
  Node& mark = kit::Place(parent, "ImgCornerMark", right, y, {0, 0});
  for (size_t i = 0; i < kBadges.size(); ++i) {
    // Even the empty entry gets a holder, or each later badge would move down one index.
    Node& holder = kit::Place(mark, std::string(kBadges[i].empty() ? "None" : kBadges[i]), 0, 0, {0, 0});
    if (!kBadges[i].empty()) {
      Node& badge = *kit::Badge(holder, kBadges[i]).GetNode().Parent();
      // The badge is centred on its position, so a shift of half its width puts its right end on
      // the mark: one 200 wide sits at -100 and spans -200 to 0.
      badge.localPosition.x = -badge.RectSize().x / 2.f;
    }
    holder.SetActive(false);
  }
  // Mark and holders are hidden separately, so showing a badge takes both: the mark, then the
  // holder of its target.
  mark.SetActive(false);
  return mark;
}

// One fixed size for every button made here lets the coin pack lay two of them on the same spot.
Ref<ButtonTouchEffect> PriceButton(Node& parent, std::string_view name, float x, float y, kit::Style style,
                                   std::string_view icon, std::string_view label) {
  return kit::Button(parent, name,
                     {.label = label,
                      .style = style,
                      .icon = icon,
                      .x = x,
                      .y = y,
                      .size = kPriceSize,
                      .textSize = kPriceTextSize});
}

CellCoinShopItem& Cell(Node& parent, float x, float y, glm::vec2 size, kit::CardStyle style) {
  Node& node = kit::Place(parent, "CellCoinShopItem", x, y, size);
  auto& cell = node.Add<CellCoinShopItem>();
  Node& content = kit::Card(node, "Content", {.style = style, .size = size});
  cell.Content = content;
  // The card's own image serves as the background, which lets the bundle swap its sprite by pack.
  cell.ImgBg = content.Get<Image>();
  return cell;
}

// A slot holds two faces: the prop icon with a count, and TxtBg with the unlimited heart and a
// time. Both use the same icon size and text line, so a row of mixed slots stays aligned.
void GiftSlot(Node& slots, int index) {
  Node& slot = kit::Place(slots, "Slot" + std::to_string(index), 0, 0, {kSlotWidth, 150.f});
  kit::Icon(slot, "icons/prop_100", {.size = kSlotIcon, .y = 22}).GetNode().SetName("ImgIcon");
  kit::Label(slot, "x1", {.size = kSmallText, .y = -48, .box = {kSlotWidth, 44}}).GetNode().SetName("Text");
  Node& timeBg = kit::Place(slot, "TxtBg", 0, 0, {kSlotWidth, 150.f});
  kit::Icon(timeBg, "icons/heart_unlimited", {.size = kSlotIcon, .y = 22});
  // This text is found by the path "TxtBg/Text", apart from the slot's own "Text", so both can
  // carry the same name.
  kit::Label(timeBg, "", {.size = kSmallText, .y = -48, .box = {kSlotWidth, 44}}).GetNode().SetName("Text");
  timeBg.SetActive(false);
  slot.SetActive(false);
}
}  // namespace

CellCoinShopItem& CellCoinShopItem::BuildGiftPack(Node& parent, float x, float y) {
  CellCoinShopItem& cell = Cell(parent, x, y, kGiftSize, kit::CardStyle::Violet);
  // Index 0 is the beginner pack's look and index 1 that of every other bundle; the title sprites
  // below use the same index.
  cell.m_GiftBGSprites = {"kit/list_item_gold", "kit/list_item_violet"};
  cell.m_GiftTitleBGSprites = {"kit/tab_active", "kit/tab_active"};
  Node& content = *cell.Content;
  Node& title = kit::Place(content, "TitleBg", -190, 185, {480, 80});
  cell.TitleBg = title.Add<Image>("kit/tab_active");
  cell.TitleBg->SetType(Image::Type::Sliced);
  cell.TitleBg->raycastTarget = false;
  // Lifted off the tab's lip, so that descenders stay on the tab.
  cell.TitleNameTxt = kit::Label(
      title, "Bundle", {.size = 42, .color = kit::look::kWhite, .outline = true, .y = 4, .box = {460, 72}});
  // Between the title tab and the inset, touching neither.
  cell.Img = kit::Icon(content, "icons/shop_gift_pack_1", {.size = 130, .x = -340, .y = 88});
  // 900 / 2 - 20 puts the badges' right end at x = 430.
  cell.ImgCornerMark = CornerMark(content, kGiftSize.x / 2.f - kBadgeInset, 195);
  Node& main = kit::Place(content, "RectMain", -40, 100, {360, 90});
  // The row must stay RectMain's first child, since the amount's text is looked up through it.
  Node& mainRow = kit::Row(main, "Main", {.spacing = 12});
  kit::Icon(mainRow, "icons/coin", {.size = 80});
  kit::Label(mainRow, "0", {.size = 60, .box = {220, 80}}).GetNode().SetName("Text");
  cell.RectMain = main;
  Node& sub = kit::Inset(content, "RectSub", {.x = 0, .y = -30, .size = {840, 150}});
  kit::Row(sub, "Slots", {.spacing = 0});
  // Slots are added in index order, because amounts are matched to them by position. Child(0) is
  // the row made just above, and drawing reaches the slots the same way.
  for (int i = 0; i < kGiftSlots; ++i) GiftSlot(*sub.Child(0), i);
  cell.RectSub = sub;
  cell.BtnPrice = PriceButton(content, "BtnPrice", 290, -178, kit::Style::Green, "", "$ 0");
  cell.TextPrice = cell.BtnPrice->GetNode().GetInChildren<Text>();
  return cell;
}

// Both looks share this tree and differ only in the measures taken from `card`.
CellCoinShopItem& CellCoinShopItem::BuildRemoveAd(Node& parent, float x, float y, RemoveAdLook look) {
  const RemoveAdCard& card = look == RemoveAdLook::Offer ? kRemoveAdOffer : kRemoveAdCell;
  CellCoinShopItem& cell = Cell(parent, x, y, card.size, kit::CardStyle::Blue);
  Node& content = *cell.Content;
  cell.TitleNameTxt =
      kit::Label(content, "Remove ADS", {.size = 50, .y = card.titleY, .box = {card.size.x - 20.f, 70}});
  cell.ImgCornerMark = CornerMark(content, card.size.x / 2.f - kBadgeInset, card.badgeY);
  Node& plain = kit::Place(content, "Plain", 0, card.picturesY, {400, 130});
  kit::Icon(plain, "icons/no_ads", {.size = 130});
  Node& bonus = kit::Place(content, "Bonus", 0, card.picturesY, {400, 130});
  kit::Icon(bonus, "icons/no_ads", {.size = 120, .x = -110});
  kit::Label(bonus, "+", {.size = 56, .x = -20, .box = {50, 70}});
  // RectMain sits inside the bonus group with its text as a direct child, so the amount is found
  // without the extra level that the bundle has, and it shows only along with the group.
  Node& main = kit::Place(bonus, "RectMain", 90, 0, {200, 100});
  kit::Icon(main, "icons/coin", {.size = 70, .x = -60});
  kit::Label(main, "0", {.size = 52, .x = 30, .box = {130, 70}}).GetNode().SetName("Text");
  cell.RectMain = main;
  // The order matters: index 0 is shown without a coin bonus, index 1 with one.
  cell.RemoveAdCntant = {plain, bonus};
  cell.BtnPrice = kit::Button(content, "BtnPrice",
                              {.label = "$ 0",
                               .style = kit::Style::Green,
                               .y = card.priceY,
                               .size = card.price,
                               .textSize = card.priceText});
  cell.TextPrice = cell.BtnPrice->GetNode().GetInChildren<Text>();
  return cell;
}

CellCoinShopItem& CellCoinShopItem::BuildCoin(Node& parent, float x, float y) {
  CellCoinShopItem& cell = Cell(parent, x, y, kCoinSize, kit::CardStyle::Plain);
  Node& content = *cell.Content;
  cell.Img = kit::Icon(content, "icons/coin_pile", {.size = 150, .x = -350});
  // The badge ends at x = 40, clear of the price button, whose left edge is at 280 - 270 / 2 =
  // 145.
  cell.ImgCornerMark = CornerMark(content, 40, 70);
  Node& main = kit::Place(content, "RectMain", -50, 0, {420, 90});
  kit::Label(main, "x0 Coins", {.size = 56, .box = {420, 80}, .align = TextAnchor::MiddleLeft})
      .GetNode()
      .SetName("Text");
  cell.RectMain = main;
  cell.BtnPrice = PriceButton(content, "BtnPrice", 280, 0, kit::Style::Green, "", "$ 0");
  cell.TextPrice = cell.BtnPrice->GetNode().GetInChildren<Text>();
  // The shop wires only buttons named "Btn" or "BtnPrice": the video button
  // is a "Btn".
  cell.BtnAd = PriceButton(content, "Btn", 280, 0, kit::Style::Blue, "icons/video", "Free(3)");
  cell.TextAd = cell.BtnAd->GetNode().GetInChildren<Text>();
  // Both buttons stand on the same spot, so only one may be active; drawing picks it from the
  // row's pay type.
  cell.BtnAd->GetNode().SetActive(false);
  return cell;
}
