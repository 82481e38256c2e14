#include "framework/data/save_notice.h"

#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "framework/startup/main_scene_manager.h"
#include "framework/ui/ui_manager.h"

namespace {
bool g_Watching = false;
bool g_ToldSetAside = false;
bool g_ToldProblem = false;
const int kWatchKey = 0;

// The boot's own screens (the loading panel, the privacy notice) would
// cover a notice, so it waits for the first scene of play.
bool CanBeSeen() {
  if (!UIManager::CheckInstance() || !MainSceneManager::CheckInstance()) return false;
  const MainSceneManager& scenes = MainSceneManager::Instance();
  return scenes.CurrentScene != GameScene::EnterScene && !scenes.IsLoading();
}

void Look() {
  if ((g_ToldSetAside && g_ToldProblem) || !CanBeSeen()) return;
  const Prefs& save = Prefs::Shared();
  if (!g_ToldSetAside && !save.SetAside().empty()) {
    g_ToldSetAside = true;
    UIManager::Instance().ShowToast(SaveNotice::kSetAside);
  }
  if (!g_ToldProblem && !save.Problem().empty()) {
    g_ToldProblem = true;
    UIManager::Instance().ShowToast(save.Problem());
  }
}
}  // namespace

void SaveNotice::Watch() {
  if (g_Watching) return;
  g_Watching = true;
  Scene::Get().onFrameLate.AddUnowned([](float) { Look(); }, &kWatchKey);
}
