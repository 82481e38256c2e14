/*
 * Builds the life counter's nodes on the kit's shared counter and wires them into the component's
 * fields.
 */
#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"
#include "home/btn_life.h"

namespace {
constexpr float kWidth = 340.f;
constexpr float kLivesTextSize = 56.f;
constexpr float kInfinitySize = 70.f;
}  // namespace

BtnLife& BtnLife::Build(Node& parent, float x, float y) {
  // Wakes once wired, wherever it is built.
  BuildScope scope;
  auto parts =
      kit::Counter(parent, "BtnLife", "Full", {.icon = "icons/heart", .x = x, .y = y, .width = kWidth});
  // The kit hands back the text and the plus button, not the root, so the root is reached as the
  // text's parent.
  Node& node = *parts.text->GetNode().Parent();
  auto& counter = node.Add<BtnLife>();
  counter.Content = node;
  counter.TextTime = parts.text;
  counter.Btn = parts.add;
  counter.ImgAdd = parts.add->GetNode();
  Node& heart = *node.Find("Icon");
  counter.Icon = heart.Get<Image>();
  counter.TextLife =
      kit::Label(heart, "5",
                 {.size = kLivesTextSize, .color = kit::look::kWhite, .outline = true, .box = {120.f, 90.f}});
  counter.ImgInfinity = kit::Icon(heart, "icons/heart_unlimited", {.size = kInfinitySize});
  // Starts in the counted-lives look, with the number shown and the unlimited heart hidden.
  counter.ImgInfinity->GetNode().SetActive(false);
  return counter;
}
