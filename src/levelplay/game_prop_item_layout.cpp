/*
 * Builds the node tree of one power-up button and hands its parts to the GamePropItem that will
 * switch them. Every type gets the full set of parts, including the price pills that only the
 * flashlight shows, so RefreshUI can treat all buttons alike. The overlays start hidden, and
 * RefreshUI later picks what is seen.
 */
#include <string>

#include "framework/data/data_manager.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/kit/press_look.h"
#include "levelplay/game_prop_item.h"

namespace {
constexpr float kButtonSize = 200.f;
constexpr float kIconSize = 150.f;
// The count and the plus sign share this spot; RefreshUI shows the plus when the stock is 0.
constexpr float kBadgeX = 70.f, kBadgeY = 70.f;
constexpr float kPriceY = -100.f;
constexpr glm::vec2 kPriceSize{190.f, 72.f};
constexpr float kPriceText = 44.f;
// The coin is 60 wide and centred on -58, so it spans -88 to -28 and stays inside the 190 wide
// pill, whose left edge is at -95.
constexpr float kPriceCoin = 60.f, kPriceCoinX = -58.f, kPriceTextX = 22.f;

// The icon name comes from the enum's number, so renumbering PropType would give the buttons other
// icons.
std::string IconOf(PropType type) { return "icons/prop_" + std::to_string(static_cast<int>(type)); }
}  // namespace

// The scene node owns the returned item. gameController is not set here: until it is assigned,
// OnBtnCLick ignores taps and RefreshUI works with level 0.
GamePropItem& GamePropItem::Build(Node& parent, PropType type, float x, float y) {
  Ref<ButtonTouchEffect> touch =
      kit::Button(parent, "Prop" + std::to_string(static_cast<int>(type)),
                  {.style = kit::Style::Blue, .x = x, .y = y, .size = {kButtonSize, kButtonSize}});
  Node& node = touch->GetNode();
  auto& item = node.Add<GamePropItem>();
  item.type = type;
  item.btn = Ref<Button>(*touch->GetNode().Get<Button>());
  Image& icon = kit::Icon(node, IconOf(type), {.size = kIconSize, .y = 6});
  // The same scale as kRestScale, to which the icon returns when a shake stops.
  icon.GetNode().localScale = glm::vec3(1.15f);
  node.Get<kit::PressLook>()->Ride(icon.GetNode());
  item.IconImg = Ref<Image>(icon);
  // The count gets a node of its own because ShowCount hides the text's parent, which must not be
  // the button itself.
  Node& count = kit::Place(node, "Count", kBadgeX, kBadgeY, {90, 90});
  item.NumTxt = Ref<Text>(kit::Badge(count, "0"));
  item.AddObj = Ref<Node>(kit::Icon(node, "icons/plus", {.size = 80, .x = kBadgeX, .y = kBadgeY}).GetNode());
  // The flashlight's price: a green pill while it is free, an orange one
  // with its coin price after.
  Node& free = kit::Place(node, "FreeObj", 0, kPriceY, kPriceSize);
  kit::Pill(free, "Pill", "Free", {.style = kit::Style::Green, .size = kPriceSize, .textSize = kPriceText});
  item.FreeObj = Ref<Node>(free);
  Node& coin = kit::Place(node, "CoinObj", 0, kPriceY, kPriceSize);
  // The price is read once, here; RefreshUI only shows or hides the pill and never rewrites its
  // text.
  Text& price = kit::Pill(coin, "Pill", std::to_string(DataManager::PropPrice(type)),
                          {.style = kit::Style::Orange, .size = kPriceSize, .textSize = kPriceText});
  // Moves the number to the right to make room for the coin on its left.
  price.GetNode().localPosition.x = kPriceTextX;
  kit::Icon(coin, "icons/coin", {.size = kPriceCoin, .x = kPriceCoinX});
  item.CoinObj = Ref<Node>(coin);
  Node& mask = kit::Place(node, "ClickMask", 0, 0, {kButtonSize, kButtonSize});
  // The cover takes the button's own shape, dimmed.
  Image& cover = mask.Add<Image>(kit::look::ButtonSprite(kit::Style::Blue, {kButtonSize, kButtonSize}));
  cover.SetType(Image::Type::Sliced);
  cover.SetColor(kit::look::kBackdrop);
  // The cover only dims the button and catches no touches; SetInteractable is what blocks the tap.
  cover.raycastTarget = false;
  item.ClickMask = Ref<Node>(mask);
  Node& lock = kit::Place(node, "LockObj", 0, 0, {kButtonSize, kButtonSize});
  kit::Icon(lock, "icons/lock", {.size = 110, .y = 20});
  item.UnlockTxt = Ref<Text>(kit::Label(
      lock, "LVL 0", {.size = 40, .color = kit::look::kWhite, .outline = true, .y = -70, .box = {200, 0}}));
  item.LockObj = Ref<Node>(lock);
  // Free pill, coin pill, cover and lock stay hidden until RefreshUI or SetClickState calls for
  // them.
  for (Node* n : {&free, &coin, &mask, &lock}) n->SetActive(false);
  return item;
}
