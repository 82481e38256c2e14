#include "framework/data/save_notice.h"

#include <cctype>

#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "framework/ui/ui_manager.h"

namespace {
bool g_Watching = false;
bool g_Told = false;
const int kWatchKey = 0;

void Look() {
  if (g_Told || !UIManager::CheckInstance()) return;
  const std::string& problem = Prefs::Shared().Problem();
  if (problem.empty()) return;
  g_Told = true;
  UIManager::Instance().ShowToast(SaveNotice::Text(problem));
}
}  // namespace

void SaveNotice::Watch() {
  if (g_Watching) return;
  g_Watching = true;
  Scene::Get().onFrameLate.AddUnowned([](float) { Look(); }, &kWatchKey);
}

std::string SaveNotice::Text(std::string_view problem) {
  std::string text(problem);
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text + ".";
}
