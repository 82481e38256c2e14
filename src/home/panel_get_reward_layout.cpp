/*
 * Builds the node trees of the three reward pop-ups. The plain one and the chest one share
 * BuildParts, so the chest only adds its own image to a finished tree, while the ordered one gets
 * just an icon parent and two markers. What the player should not see yet starts hidden, for the
 * show code to reveal: the backdrop and UIGroup at alpha 0, the tap cover inactive.
 */
#include "framework/ui/kit/kit.h"
#include "home/home_layout.h"
#include "home/panel_get_reward.h"

namespace {
constexpr float kPlayButtonFromBottom = 180.f;
constexpr float kPromptY = -420.f;
constexpr float kChestSize = 300.f;
constexpr glm::vec4 kTapCover{0.f, 0.f, 0.f, 1.f / 255.f};

// A marker that stays where the home screen's play button is.
Ref<Node> PlayButtonMarker(Node& root) {
  Node& marker = kit::Place(root, "BtnPos", 0, kPlayButtonFromBottom, {0, 0});
  marker.SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
  return marker;
}
}  // namespace

void PanelGetReward::BuildParts(Node& root) {
  root.Stretch();
  Node& bg = root.AddChild("BgImg");
  bg.Stretch();
  BgImg = bg.Add<Image>();
  BgImg->SetColor({kit::look::kBackdrop.r, kit::look::kBackdrop.g, kit::look::kBackdrop.b, 0.f});
  // The whole screen takes the tap, once the rewards are up.
  Node& tap = root.AddChild("BgBtn");
  tap.Stretch();
  // All but clear: a graphic that draws takes the tap and shows as a button.
  tap.Add<Image>().SetColor(kTapCover);
  tap.Add<Button>();
  BgBtn = tap.Add<ButtonTouchEffect>();
  tap.SetActive(false);
  Node& group = kit::Place(root, "UIGroup", 0, 0, {0, 0});
  UIGroup = group.Add<CanvasGroup>();
  UIGroup->alpha = 0.f;
  // The group comes after BgBtn and so lies over it; if it blocked raycasts, the ribbon and the
  // label would swallow taps meant for the cover.
  UIGroup->blocksRaycasts = false;
  kit::Ribbon(group, "Well done!", {.y = 420});
  kit::Label(group, "Tap to continue",
             {.size = 50, .color = kit::look::kWhite, .outline = true, .y = kPromptY});
  RewardParent = kit::Place(root, "Rewards", 0, 0, {0, 0});
  btnPos = PlayButtonMarker(root);
}

void PanelGetReward::Build(Node& root) { BuildParts(root); }

void PanelGetRewardBox::Build(Node& root) {
  BuildParts(root);
  Node& box = kit::Place(*RewardParent, "BoxRect", 0, -275, {kChestSize, kChestSize});
  // The icons share this parent, so the chest goes first to be drawn behind them.
  box.SetAsFirstSibling();
  BoxImg = box.Add<Image>("icons/chest");
  BoxImg->raycastTarget = false;
  BoxRect = box;
}

void PanelGetRewardOrder::Build(Node& root) {
  root.Stretch();
  RewardParent = kit::Place(root, "Rewards", 0, -100, {0, 0});
  GameBtnPos = PlayButtonMarker(root);
  Node& heart = kit::Place(root, "HeartPos", kLifeCounterX - 150.f, kTopBarY, {0, 0});
  heart.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  HeartPos = heart;
}
