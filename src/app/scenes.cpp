/*
 * Sets up the boot scene and sees to it that the home and level scenes have a builder.
 * BuildEnterScene first runs the features' installers, then fills the remaining gaps with
 * placeholders, and only after that creates the boot scene's own nodes. The builders are kept in
 * MainSceneManager, which is where the placeholder step looks for them.
 */
#include "app/scenes.h"

#include <string>

#include "aquarium/aquarium_home.h"
#include "engine/ui/canvas.h"
#include "framework/startup/enter_manager.h"
#include "framework/startup/event_listener_manager.h"
#include "framework/startup/main_scene_manager.h"
#include "framework/ui/kit/kit.h"
#include "home/dormant/quest_manager.h"
#include "home/home_scene.h"
#include "home/live_install.h"
#include "levelplay/level_play_install.h"

namespace {
void Placeholder(Node& root, GameScene scene, std::string_view picture) {
  Node& canvasNode = root.AddChild("Canvas");
  canvasNode.Add<Canvas>();
  Node& screen = kit::Backdrop(canvasNode, {.sprite = picture});
  kit::Label(screen, SceneName(scene), {.size = 72, .color = kit::look::kWhite, .outline = true, .y = 120});
  kit::Label(screen, "Nothing here yet", {.size = 44, .color = kit::look::kWhite, .outline = true, .y = 20});
}
}  // namespace

// A scene that already has a builder keeps it, so calling this again replaces nothing.
void InstallPlaceholderScenes() {
  if (!MainSceneManager::SceneBuilder(GameScene::MainScene))
    MainSceneManager::SetSceneBuilder(
        GameScene::MainScene, [](Node& root) { Placeholder(root, GameScene::MainScene, "bg/lagoon"); });
  if (!MainSceneManager::SceneBuilder(GameScene::GameScene))
    MainSceneManager::SetSceneBuilder(
        GameScene::GameScene, [](Node& root) { Placeholder(root, GameScene::GameScene, "bg/night_deep"); });
}

void BuildEnterScene(Node& root) {
  InstallHomeScene();
  aquarium::Install();
  InstallLevelPlay();
  InstallLiveFeatures();
  InstallQuestLayer();
  // Has to follow the installers above: it judges by the builders set at this moment, and run
  // earlier it would register placeholders for scenes whose features had not had their turn.
  InstallPlaceholderScenes();
  Node& canvasNode = root.AddChild("Canvas");
  canvasNode.Add<Canvas>();
  kit::Backdrop(canvasNode, {.sprite = "bg/coral_garden"});
  // The purchase listener is up before the store can report anything.
  root.AddChild("EventListenerManager").Add<EventListenerManager>();
  root.AddChild("EnterManager").Add<EnterManager>();
}
