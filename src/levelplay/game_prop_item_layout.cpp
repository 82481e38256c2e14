#include <string>

#include "framework/ui/kit/kit.h"
#include "levelplay/game_prop_item.h"

namespace {
constexpr float kButtonSize = 200.f;
constexpr float kIconSize = 150.f;
constexpr float kBadgeX = 70.f, kBadgeY = 70.f;
constexpr float kPriceY = -95.f;

std::string IconOf(PropType type) { return "icons/prop_" + std::to_string(static_cast<int>(type)); }
}  // namespace

GamePropItem& GamePropItem::Build(Node& parent, PropType type, float x, float y) {
  Ref<ButtonTouchEffect> touch =
      kit::Button(parent, "Prop" + std::to_string(static_cast<int>(type)),
                  {.style = kit::Style::Blue, .x = x, .y = y, .size = {kButtonSize, kButtonSize}});
  Node& node = touch->GetNode();
  auto& item = node.Add<GamePropItem>();
  item.type = type;
  item.btn = Ref<Button>(*touch->GetNode().Get<Button>());
  Image& icon = kit::Icon(node, IconOf(type), {.size = kIconSize, .y = 6});
  icon.GetNode().localScale = glm::vec3(1.15f);
  item.IconImg = Ref<Image>(icon);
  Node& count = kit::Place(node, "Count", kBadgeX, kBadgeY, {90, 90});
  item.NumTxt = Ref<Text>(kit::Badge(count, "0"));
  item.AddObj = Ref<Node>(kit::Icon(node, "icons/plus", {.size = 80, .x = kBadgeX, .y = kBadgeY}).GetNode());
  Node& free = kit::Place(node, "FreeObj", 0, kPriceY, {160, 70});
  kit::Badge(free, "Free");
  item.FreeObj = Ref<Node>(free);
  Node& coin = kit::Place(node, "CoinObj", 0, kPriceY, {200, 70});
  kit::Badge(coin, "30");
  kit::Icon(coin, "icons/coin", {.size = 64, .x = -70});
  item.CoinObj = Ref<Node>(coin);
  Node& mask = kit::Place(node, "ClickMask", 0, 0, {kButtonSize, kButtonSize});
  // The cover takes the round button's own shape, dimmed.
  Image& cover = mask.Add<Image>(kit::look::ButtonSprite(kit::Style::Grey));
  cover.SetType(Image::Type::Sliced);
  cover.SetColor(kit::look::kBackdrop);
  cover.raycastTarget = false;
  item.ClickMask = Ref<Node>(mask);
  Node& lock = kit::Place(node, "LockObj", 0, 0, {kButtonSize, kButtonSize});
  kit::Icon(lock, "icons/lock", {.size = 110, .y = 20});
  item.UnlockTxt = Ref<Text>(kit::Label(
      lock, "LVL 0", {.size = 40, .color = kit::look::kWhite, .outline = true, .y = -70, .box = {200, 0}}));
  item.LockObj = Ref<Node>(lock);
  for (Node* n : {&free, &coin, &mask, &lock}) n->SetActive(false);
  return item;
}
