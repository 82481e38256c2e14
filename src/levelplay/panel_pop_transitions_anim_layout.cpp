#include "engine/ui/canvas_group.h"
#include "framework/ui/kit/kit.h"
#include "levelplay/panel_pop_transitions_anim.h"

void PanelPopTransitionsAnim::Build(Node& root) {
  ShowType = PanelShowType::None;
  HideType = PanelHideType::None;
  Node& cover = kit::Backdrop(root, {.sprite = "bg/night_deep"});
  auto& group = cover.Add<CanvasGroup>();
  group.SetAlpha(0.f);
  TransitionsAnim = Ref<CanvasGroup>(group);
  kit::Icon(cover, "icons/logo", {.size = 420});
}
