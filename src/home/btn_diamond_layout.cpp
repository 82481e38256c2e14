/*
 * Builds the counter's node from the kit and wires text, button, icon, fade group and fly-in into
 * one BtnDiamond, so its other code finds them set when it wakes.
 */
#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"
#include "home/btn_diamond.h"

namespace {
constexpr float kWidth = 340.f;
constexpr float kIconX = -kWidth / 2.f + 20.f;
}  // namespace

BtnDiamond& BtnDiamond::Build(Node& parent, float x, float y, bool withAdd) {
  // Wakes once wired, wherever it is built.
  BuildScope scope;
  auto parts = kit::Counter(parent, "BtnDiamond", "0", {.x = x, .y = y, .width = kWidth, .add = withAdd});
  // The component belongs on the text's parent, the node that also holds Icon.
  Node& node = *parts.text->GetNode().Parent();
  auto& counter = node.Add<BtnDiamond>();
  counter.TextDiamond = parts.text;
  counter.Btn = parts.add;
  counter.Icon = node.Find("Icon")->Get<Image>();
  counter.CanvasGroup = node.Add<::CanvasGroup>();
  // Placed at the icon's x, -150.
  Node& flights = kit::Place(node, "FlyIcons", kIconX, 0, {0, 0});
  auto& fly = node.Add<CollectItemAni>();
  fly.m_ItemParent = flights;
  counter.m_CollectItemAni = fly;
  return counter;
}
