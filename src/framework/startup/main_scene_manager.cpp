/*
 * Runs a scene change as one routine shared by both load calls, which differ only in the hold time
 * they pass. The routine records the new scene, waits out the hold, loads with the registered
 * builder, then runs onComplete, raises SCENE_CHANGED, informs the UI manager and, at the end of
 * the frame, runs onEndOfFrame. While m_IsLoading is set, further requests return false.
 */
#include "framework/startup/main_scene_manager.h"

#include <array>

#include "engine/scene/scene.h"
#include "engine/ui/pointer_input.h"
#include "framework/core/event_manager.h"
#include "framework/ui/ui_manager.h"

namespace {
constexpr float kTransitionHoldSeconds = 0.6f;
// A press must travel a fiftieth of the screen's height to become a drag.
constexpr int kDragDivisor = 50;

// Indexed by the value of GameScene, 0 to 2, so a new scene needs a larger array. The
// function-local static is built on first use, whichever caller comes first.
std::array<MainSceneManager::Builder, 3>& Builders() {
  static std::array<MainSceneManager::Builder, 3> builders;
  return builders;
}
}  // namespace

std::string_view SceneName(GameScene scene) {
  switch (scene) {
    case GameScene::EnterScene:
      return "EnterScene";
    case GameScene::MainScene:
      return "MainScene";
    case GameScene::GameScene:
      return "GameScene";
  }
  return "EnterScene";
}

void MainSceneManager::SetSceneBuilder(GameScene scene, Builder builder) {
  Builders()[static_cast<size_t>(scene)] = std::move(builder);
}
const MainSceneManager::Builder& MainSceneManager::SceneBuilder(GameScene scene) {
  return Builders()[static_cast<size_t>(scene)];
}

void MainSceneManager::OnInit() {
  m_IsLoading = false;
  CurrentScene = GameScene::EnterScene;
  LastScene = GameScene::EnterScene;
}

bool MainSceneManager::LoadScene(GameScene scene, std::function<void()> onComplete,
                                 std::function<void()> onEndOfFrame) {
  if (m_IsLoading) return false;
  StartRoutine(Loading(scene, 0.f, std::move(onComplete), std::move(onEndOfFrame)));
  return true;
}

bool MainSceneManager::LoadSceneWithTransitions(GameScene scene, std::function<void()> onComplete,
                                                std::function<void()> onEndOfFrame) {
  if (m_IsLoading) return false;
  StartRoutine(Loading(scene, kTransitionHoldSeconds, std::move(onComplete), std::move(onEndOfFrame)));
  return true;
}

Routine MainSceneManager::Loading(GameScene scene, float holdSeconds, std::function<void()> onComplete,
                                  std::function<void()> onEndOfFrame) {
  m_IsLoading = true;
  // Must come before CurrentScene is overwritten. During the hold CurrentScene already names the
  // scene to come.
  LastScene = CurrentScene;
  CurrentScene = scene;
  if (holdSeconds > 0.f) co_await Seconds(holdSeconds);
  bool loaded = false;
  Builder build = SceneBuilder(scene);
  Scene::Get().Load(
      std::string(SceneName(scene)),
      [build](Node& root) {
        if (build) build(root);
      },
      [&loaded] { loaded = true; });
  co_await Until([&loaded] { return loaded; });
  if (onComplete) onComplete();
  EventManager::Instance().TriggerEvent(events::SCENE_CHANGED);
  // The fraction is dropped: a height of 1920 gives 38.
  m_DragThreshold = input::ScreenSize().y / kDragDivisor;
  UIManager::Instance().SceneChanged();
  co_await EndOfFrame();
  if (onEndOfFrame) onEndOfFrame();
  // Cleared last, so a load requested from inside either callback is refused.
  m_IsLoading = false;
}
