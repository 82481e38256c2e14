#include "home/home_scene.h"

#include "aquarium/aquarium_home.h"
#include "engine/ui/canvas.h"
#include "framework/startup/event_listener_manager.h"
#include "framework/startup/main_scene_manager.h"
#include "home/panel_home.h"
#include "home/panel_pop_purchase_message.h"

void BuildHomeScene(Node& root) {
  aquarium::BuildTank(root);
  Node& overlay = root.AddChild("HomeCanvas");
  overlay.Add<Canvas>();
  PanelHome::Build(overlay);
}

void InstallHomeScene() {
  MainSceneManager::SetSceneBuilder(GameScene::MainScene, BuildHomeScene);
  EventListenerManager::showPurchaseMessage = PanelPopPurchaseMessage::Show;
}
