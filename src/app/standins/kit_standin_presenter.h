#pragma once
// Shows the stand-ins' screens (the test ad with its countdown, the store
// sheet, the consent form) and the test banner with the game's kit. The
// screens sit above every dialog on a canvas of their own that outlives
// scene loads; their backdrop takes every tap at once.
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "platform/standin_presenter.h"

namespace app {

class KitStandInPresenter : public platform::StandInPresenter {
 public:
  void Open(const platform::StandInScreen& screen, std::function<void(int)> onChoice) override;
  void SetCountdown(int secondsLeft) override;
  void Close() override;
  void SetBannerVisible(bool visible) override;

 private:
  Node& Layer(const char* name, int order);
  Ref<Node> m_Screen;
  Ref<Text> m_Countdown;
  Ref<Node> m_Banner;
};

}  // namespace app
