#pragma once
// The loading overlay: the logo over the water while the first scene loads.
// The boot opens it and closes it when that scene stands; its one behaviour
// is to say "Loading..." only while nothing over it waits for the player.
#include "engine/core/ref.h"
#include "framework/ui/ui_base.h"

class PanelPreLoad : public UIBase {
 public:
  PanelPreLoad() { ShowType = PanelShowType::None, HideType = PanelHideType::Fade; }
  void Build(Node& root) override;
  bool IsLoadingOverlay() const override { return true; }

 protected:
  void OnFrame(float dt) override;

 private:
  Ref<Node> m_Loading;
};
