/*
 * Assembles one booster button from kit parts and fills the component's references: the selection
 * glow, the blue button with its icon sets, the corner marks, the lock face and the time-limit
 * view. Most parts are children of the root and not of the button, so the component can show or
 * hide each one apart. The tree starts as unlocked and unselected, which matches the defaults of
 * the component's fields.
 */
#include <string>

#include "engine/ui/image.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/kit/press_look.h"
#include "levelplay/btn_mahjong_prop.h"
#include "levelplay/prop_time_limit_ui.h"
#include "levelplay/props_btn_icon.h"

namespace {
constexpr glm::vec2 kSize{224.f, 224.f};
constexpr float kIconSize = 170.f;
constexpr float kLockIconSize = 110.f;

// The picture's name holds the enum's number, so renumbering PropType changes which picture a
// booster gets: value 3 loads "icons/prop_3".
std::string IconKey(PropType type) { return "icons/prop_" + std::to_string(static_cast<int>(type)); }
// The count, the plus and the check share this spot near the lower right corner.
constexpr float kBadgeX = 80.f, kBadgeY = -80.f;
}  // namespace

BtnMahjongProp& BtnMahjongProp::Build(Node& parent, PropType type, float x, float y) {
  Node& root = kit::Place(parent, "BtnProp" + std::to_string(static_cast<int>(type)), x, y, kSize);
  auto& self = root.Add<BtnMahjongProp>();
  // The field defaults to BombCard; the stock, the icon set and the unlock level are all looked up
  // by it.
  self._propType = type;
  // The glow is 24 units larger than the button, so 12 show on each side. It is made before the
  // button, to lie behind it.
  Node& selectBg = kit::Place(root, "SelectBg", 0, 0, kSize + glm::vec2(24.f));
  kit::Inset(selectBg, "Glow", {.size = kSize + glm::vec2(24.f)});
  self.SelectBg = Ref<Node>(selectBg);
  Ref<ButtonTouchEffect> button = kit::Button(root, "Bg", {.style = kit::Style::Blue, .size = kSize});
  self.Bg = Ref<Node>(button->GetNode());
  self.Btn = Ref<Button>(*button->GetNode().Get<Button>());
  // An icon set for every booster, each with its picture and a lock picture.
  const std::pair<PropType, Ref<PropsBtnIcon>*> sets[] = {
      {PropType::BombCard, &self.BmobPropsBtnIcon},
      {PropType::GoldFishCard, &self.GoldFishPropsBtnIcon},
      {PropType::LightningCard, &self.LightningPropsBtnIcon},
      {PropType::HintCard, &self.HintPropsBtnIcon},
      {PropType::SwapCard, &self.SwapPropsBtnIcon},
      {PropType::AddTime, &self.AddTimePropsBtnIcon}};
  for (const auto& [kind, set] : sets) {
    // The sets hang under the button's own node, so hiding Bg for the lock hides them too.
    Node& node = kit::Place(button->GetNode(), "PropsBtnIcon" + std::to_string(static_cast<int>(kind)), 0, 6,
                            {kIconSize, kIconSize});
    PropsBtnIcon& icons = node.Add<PropsBtnIcon>();
    icons.UnlockIcon = Ref<Image>(kit::Icon(node, IconKey(kind), {.size = kIconSize}));
    icons.LockIcon = Ref<Image>(kit::Icon(node, "icons/lock", {.size = kLockIconSize}));
    icons.LockIcon->GetNode().SetActive(false);
    // Six sets are built, but just the one of this button's booster starts visible.
    node.SetActive(kind == type);
    button->GetNode().Get<kit::PressLook>()->Ride(node);
    *set = Ref<PropsBtnIcon>(icons);
  }
  Node& count = kit::Place(root, "ImgCount", kBadgeX, kBadgeY, {90, 90});
  self.TextCount = Ref<Text>(kit::Badge(count, "0"));
  self.ImgCount = Ref<Node>(count);
  self.ImgAdd = Ref<Node>(kit::Icon(root, "icons/plus", {.size = 80, .x = kBadgeX, .y = kBadgeY}).GetNode());
  self.ImgSelect =
      Ref<Node>(kit::Icon(root, "icons/check", {.size = 90, .x = kBadgeX, .y = kBadgeY}).GetNode());
  // A locked slot: a grey button's face with its lock and the level that opens it.
  Node& lock = kit::Place(root, "Lock", 0, 0, kSize);
  // The lock face is a picture without a Button of its own.
  Image& face = lock.AddChild("Face").Add<Image>(kit::look::ButtonSprite(kit::Style::Grey, kSize));
  face.GetNode().SetSize(kSize);
  face.SetType(Image::Type::Sliced);
  kit::Icon(lock, "icons/lock", {.size = kLockIconSize, .y = 26});
  // The zero is a placeholder: SetLock writes the real unlock level when it locks the button.
  self.UnlockTxt = Ref<Text>(kit::Label(lock, "LVL 0",
                                        {.size = 40,
                                         .color = kit::look::kWhite,
                                         .outline = true,
                                         .outlineColor = kit::look::ButtonOutline(kit::Style::Grey),
                                         .y = -62,
                                         .box = {190, 0}}));
  self.Lock = Ref<Node>(lock);
  // OnStart hangs its finish action on this view, so the reference is filled here.
  self.TimeLimitUI = Ref<PropTimeLimitUI>(PropTimeLimitUI::Build(root));
  // The plus and the count are left as built; OnStart's first refresh chooses between them.
  for (Node* n : {&selectBg, &lock}) n->SetActive(false);
  self.ImgSelect->SetActive(false);
  return self;
}
