#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/ui/kit/kit.h"
#include "levelplay/guide_hand_anim.h"
#include "levelplay/guide_manager.h"
#include "levelplay/guide_mask.h"

namespace {
// The hand and the toast sort above everything of their place; the mask
// above the rest of it but under the objects a guide lifts (order 1 and up),
// and those under the hand and the toast. Over the dialogs the mask sorts
// above them and the lifts go up a layer; on the level's screen all three
// sort above the board, its bars and their effects, and under any dialog.
struct GuideSorting {
  SortingLayer guide;
  int guideOrder;
  SortingLayer mask;
  int maskOrder;
  SortingLayer lift;
  int liftBase;
};
constexpr GuideSorting kOverDialogs{SortingLayer::UpDialog, 50, SortingLayer::Dialog, 40,
                                    SortingLayer::UpDialog, 0};
constexpr GuideSorting kOverScreen{SortingLayer::UI, 200, SortingLayer::UI, 100, SortingLayer::UI, 100};
constexpr float kHoleRing = 250.f;
constexpr glm::vec2 kToastMSize{900.f, 220.f};
constexpr float kToastMInset = 80.f;
}  // namespace

GuideManager& GuideManager::Build(Node& parent, Over over) {
  const GuideSorting& sorting = over == Over::Dialogs ? kOverDialogs : kOverScreen;
  Node& node = parent.AddChild("GuideManager");
  node.Stretch();
  ui::SetSorting(node, sorting.guide, sorting.guideOrder);
  auto& guide = node.Add<GuideManager>();
  guide.m_LiftLayer = sorting.lift;
  guide.m_LiftBase = sorting.liftBase;
  Node& mask = node.AddChild("Mask");
  mask.Stretch();
  ui::SetSorting(mask, sorting.mask, sorting.maskOrder);
  auto& dim = mask.Add<GuideMask>();
  dim.SetColor(kit::look::kBackdrop);
  Ref<GuideMask> dimRef(dim);
  dim.SetHitTest(guide,
                 [dimRef](glm::vec2 local) { return !dimRef || dimRef->IsRaycastLocationValid(local); });
  Node& hole = kit::Place(mask, "MaskHole", 0, 0, {kHoleRing, kHoleRing});
  kit::Icon(hole, "kit/guide_ring", {.size = kHoleRing});
  guide.Mask = Ref<Node>(mask);
  guide.MaskHole = Ref<Node>(hole);
  guide.MaskDim = dimRef;
  dim.MaskRectTransform = Ref<Node>(hole);
  Ref<GuideManager> guideRef(guide);
  dim.SetClickListener([guideRef] {
    if (guideRef) guideRef->OnMaskClick();
  });
  GuideHandAnim& hand = GuideHandAnim::Build(node);
  guide.PropsGuideHand = Ref<GuideHandAnim>(hand);
  Node& toast = kit::Place(node, "ToastUI", 0, 0, kit::look::kToastSize);
  guide.ToastTextS = kit::Toast(toast).text;
  guide.ToastS = Ref<Node>(*guide.ToastTextS->GetNode().Parent());
  // The medium bubble: one more line of words.
  Text& medium = *kit::Toast(toast).text;
  Node& bubbleM = *medium.GetNode().Parent();
  bubbleM.SetName("ToastM");
  bubbleM.SetSize(kToastMSize);
  medium.GetNode().SetSize(kToastMSize - glm::vec2(kToastMInset, 0.f));
  guide.ToastTextM = Ref<Text>(medium);
  guide.ToastM = Ref<Node>(bubbleM);
  guide.ToastUI = Ref<Node>(toast);
  guide.ToastCanvasGroup = Ref<CanvasGroup>(toast.Add<CanvasGroup>());
  for (Node* n : {&mask, &toast, guide.ToastS.Get(), &bubbleM}) n->SetActive(false);
  return guide;
}
