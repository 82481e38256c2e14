#pragma once
// The only way between the game's three scenes. One change runs at a time;
// the manager remembers where the player came from and raises
// "SCENE_CHANGED" when a new scene stands. Persistent, like every manager.
#include <functional>
#include <string_view>

#include "framework/core/singleton.h"

enum class GameScene { EnterScene = 0, MainScene = 1, GameScene = 2 };
std::string_view SceneName(GameScene scene);

class MainSceneManager : public MonoSingleton<MainSceneManager> {
 public:
  using Builder = std::function<void(Node& root)>;
  // The features install what each scene holds; a scene without a builder
  // shows a plain placeholder naming it.
  static void SetSceneBuilder(GameScene scene, Builder builder);
  static const Builder& SceneBuilder(GameScene scene);

  // False when another change is running: then nothing happens and neither
  // callback ever runs.
  bool LoadScene(GameScene scene, std::function<void()> onComplete = {},
                 std::function<void()> onEndOfFrame = {});
  // As LoadScene, holding the new scene back at least 0.6 s.
  bool LoadSceneWithTransitions(GameScene scene, std::function<void()> onComplete = {},
                                std::function<void()> onEndOfFrame = {});

  GameScene CurrentScene = GameScene::EnterScene;
  GameScene LastScene = GameScene::EnterScene;
  bool IsLoading() const { return m_IsLoading; }
  int DragThreshold() const { return m_DragThreshold; }

 protected:
  void OnInit() override;

 private:
  Routine Loading(GameScene scene, float holdSeconds, std::function<void()> onComplete,
                  std::function<void()> onEndOfFrame);
  bool m_IsLoading = false;
  int m_DragThreshold = 0;
};
