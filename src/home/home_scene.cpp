#include "home/home_scene.h"

#include "engine/ui/canvas.h"
#include "framework/startup/event_listener_manager.h"
#include "framework/startup/main_scene_manager.h"
#include "framework/ui/kit/kit.h"
#include "home/panel_home.h"
#include "home/panel_pop_purchase_message.h"

namespace {
constexpr std::string_view kPlainBackdrop = "bg/lagoon";
}

std::function<void(Node& root)>& HomeTankBuilder() {
  static std::function<void(Node& root)> builder;
  return builder;
}

void BuildHomeScene(Node& root) {
  if (HomeTankBuilder()) {
    HomeTankBuilder()(root);
  } else {
    Node& back = root.AddChild("Backdrop");
    back.Add<Canvas>();
    kit::Backdrop(back, {.sprite = kPlainBackdrop});
  }
  Node& overlay = root.AddChild("HomeCanvas");
  overlay.Add<Canvas>();
  PanelHome::Build(overlay);
}

void InstallHomeScene() {
  MainSceneManager::SetSceneBuilder(GameScene::MainScene, BuildHomeScene);
  EventListenerManager::showPurchaseMessage = PanelPopPurchaseMessage::Show;
}
