#include "engine/ui/canvas.h"
#include "framework/ui/kit/kit.h"
#include "levelplay/guide_hand_anim.h"
#include "levelplay/guide_manager.h"

namespace {
constexpr int kGuideOrder = 50;
constexpr float kTopHeight = 330.f;
constexpr float kBottomHeight = 300.f;
}  // namespace

GuideManager& GuideManager::Build(Node& parent) {
  Node& node = parent.AddChild("GuideManager");
  node.Stretch();
  ui::SetSorting(node, SortingLayer::UpDialog, kGuideOrder);
  auto& guide = node.Add<GuideManager>();
  Node& mask = node.AddChild("Mask");
  mask.Stretch();
  Image& dim = mask.Add<Image>();
  dim.SetColor(kit::look::kBackdrop);
  Node& hole = kit::Place(mask, "MaskHole", 0, 0, {250, 250});
  kit::Icon(hole, "kit/entry_ring", {.size = 250});
  Ref<Node> holeRef(hole);
  Ref<Node> maskRef(mask);
  // The mask keeps taps from everything but its hole, or from the bars when
  // it has none: the board between them stays open to the guided tile.
  dim.SetHitTest(guide, [holeRef, maskRef](glm::vec2 local) {
    if (holeRef && holeRef->ActiveSelf()) {
      glm::vec2 centre = glm::vec2(holeRef->localPosition);
      glm::vec2 half = holeRef->RectSize() * 0.5f;
      return glm::any(glm::greaterThan(glm::abs(local - centre), half));
    }
    float half = maskRef ? maskRef->RectSize().y * 0.5f : 0.f;
    return local.y > half - kTopHeight || local.y < -half + kBottomHeight;
  });
  guide.Mask = Ref<Node>(mask);
  guide.MaskHole = holeRef;
  GuideHandAnim& hand = GuideHandAnim::Build(node);
  guide.PropsGuideHand = Ref<GuideHandAnim>(hand);
  Node& toast = kit::Place(node, "ToastUI", 0, 0, kit::look::kToastSize);
  guide.ToastText = kit::Toast(toast).text;
  guide.ToastUI = Ref<Node>(toast);
  for (Node* n : {&mask, &toast}) n->SetActive(false);
  return guide;
}
