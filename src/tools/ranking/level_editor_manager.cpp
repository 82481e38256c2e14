/*
 * Builds a small control of labels, an offset field and a button, and runs its own LevelRenamer
 * when the button is clicked. The typed text goes to the renamer as it is, and ResultText then
 * shows the error, nothing, or the count of moved files.
 */
#include "tools/ranking/level_editor_manager.h"

#include <fmt/format.h>

namespace tools {

LevelEditorManager& LevelEditorManager::Build(Node& parent, const std::filesystem::path& folder, float x,
                                              float y) {
  Node& node = parent.AddChild("LevelEditorManager");
  node.SetAnchoredPosition({x, y});
  node.SetSize({520.f, 160.f});
  LevelEditorManager& manager = node.Add<LevelEditorManager>();
  manager.renamer.folderPath = folder;
  ui::Label(node, "改号文件夹: " + folder.string(), 0, 55.f, {520.f, 30.f}, 20.f);
  manager.StartLevelIdInput = ui::NumberField(node, "StartLevelIdInput", "偏移", -90.f, 0);
  manager.SeleceFolderBtn = ui::Btn(node, "SeleceFolderBtn", "关卡改号", 180.f, 0, {150.f, 52.f});
  manager.ResultText = ui::Label(node, "", 0, -55.f, {520.f, 30.f}, 20.f);
  manager.ResultText->GetNode().SetName("ResultText");
  manager.SeleceFolderBtn->onClick.Add(manager, [&manager] { manager.RenameLevelNameOfFolder(); });
  return manager;
}

void LevelEditorManager::RenameLevelNameOfFolder() {
  const std::string& typed = StartLevelIdInput->Value();
  int moved = renamer.RenameLevelNameOfFolder(typed);
  if (!renamer.lastError.empty()) {
    // A run stopped part way says how far it got.
    ResultText->SetText(moved > 0 ? fmt::format("{} ({} 个文件已改号)", renamer.lastError, moved)
                                  : renamer.lastError);
    return;
  }
  // An empty text leaves levelChangeNum as the run before set it, so both are tested. An offset of
  // 5 that moved 12 files shows +5 and 12; files skipped because of an occupied name appear only
  // in the log.
  ResultText->SetText(typed.empty() || renamer.levelChangeNum == 0
                          ? std::string()
                          : fmt::format("改号 {:+}: {} 个文件", renamer.levelChangeNum, moved));
}

}  // namespace tools
