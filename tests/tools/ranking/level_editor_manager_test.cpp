/*
 * Drives the editor panel as a user would: type an offset, click, then read the result text and
 * the folder. An empty or zero offset does nothing, and text that is not a whole number is refused
 * with a message.
 */
#include "tools/ranking/level_editor_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "tools/base/temp_folder.h"

namespace tools {
namespace {

TEST(LevelEditorManager, TheTypedOffsetRenumbersTheFolderAndTextIsRefused) {
  Scene scene;
  TempFolder dir;
  for (const char* f : {"level_1.txt", "level_2.txt", "level_3.txt"}) dir.Write(f, f);
  LevelEditorManager& m = LevelEditorManager::Build(scene.Create("Root"), dir.Path(), 0, 0);
  auto names = [&] {
    std::vector<std::string> out;
    for (const auto& f : ListFiles(dir.Path())) out.push_back(f.filename().string());
    return out;
  };
  const std::vector<std::string> start{"level_1.txt", "level_2.txt", "level_3.txt"};
  struct Case {
    std::string typed, result;
    // The cases share one folder and run in this order: the last row undoes the shift of the row
    // before it.
    std::vector<std::string> after;
  } cases[] = {{"", "", start},
               {"1x", "偏移量不是整数: 1x", start},
               {"0", "", start},
               {"1", "改号 +1: 3 个文件", {"level_2.txt", "level_3.txt", "level_4.txt"}},
               {"-1", "改号 -1: 3 个文件", start}};
  for (const Case& c : cases) {
    m.StartLevelIdInput->SetValue(c.typed);
    m.SeleceFolderBtn->Click();
    EXPECT_EQ(m.ResultText->GetText(), c.result) << c.typed;
    EXPECT_EQ(names(), c.after) << c.typed;
  }
}

}  // namespace
}  // namespace tools
