#pragma once
// The loading overlay: the logo over the water while the first scene loads.
// The boot opens it and closes it when that scene stands; it has no
// behaviour of its own.
#include "framework/ui/ui_base.h"

class PanelPreLoad : public UIBase {
 public:
  PanelPreLoad() { ShowType = PanelShowType::None, HideType = PanelHideType::Fade; }
  void Build(Node& root) override;
  bool IsLoadingOverlay() const override { return true; }
};
