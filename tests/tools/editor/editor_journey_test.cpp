// The hand editor by clicks, through the driver: tiles on two layers, goal
// tiles, a save, loading it back unchanged, the preview picture and the
// package of the ranking tool.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "board/model/level_validator.h"
#include "framework/data/json_util.h"
#include "journeys/driver_client.h"
#include "tools/base/tool_files.h"

namespace tools {
namespace {

constexpr float kBoardScale = 0.68f;

class ToolWindow {
 public:
  ToolWindow() : drive({.size = "1920x1080", .tools = true}) { drive.Send("wait 0.2"); }

  void TapText(const std::string& text) {
    auto at = FindTap(drive.Send("screen"), text);
    ASSERT_TRUE(at) << text;
    drive.Send(fmt::format("tap {} {}", at->first, at->second));
  }
  // A grid point of the editor's board: cells are half tiles, 40 by 60 board pixels.
  void TapCell(int x, int y) {
    int sx = static_cast<int>(960.f + 40.f * kBoardScale * static_cast<float>(x));
    int sy = static_cast<int>(540.f - 60.f * kBoardScale * static_cast<float>(y));
    drive.Send(fmt::format("tap {} {}", sx, sy));
  }
  // A mode toggle of the right column, by its row (0 is the top one).
  void TapToggle(int row) { drive.Send(fmt::format("tap 1490 {}", 40 + 40 * row)); }
  std::string Text(const std::string& pathEnd) {
    json::Value screen = drive.Send("screen");
    for (const json::Value& item : *screen.Find("items")->AsArray()) {
      const json::Value* path = item.Find("path");
      const json::Value* text = item.Find("text");
      if (path && text && path->AsString()->ends_with(pathEnd)) return *text->AsString();
    }
    return "";
  }
  std::filesystem::path Desktop() const { return std::filesystem::path(drive.DataDir()) / "Desktop"; }

  DriverClient drive;
};

TEST(EditorJourney, PlaceMarkSaveLoadCaptureAndPackage) {
  ToolWindow w;
  w.TapText("编辑关卡");
  for (int x = -4; x <= 6; x += 2) w.TapCell(x, 0);
  w.TapText("第2层");
  w.TapCell(-1, 0);
  w.TapCell(3, 0);
  EXPECT_EQ(w.Text("TextCount"), "8");
  constexpr int kTargetToggle = 2;
  w.TapToggle(kTargetToggle);
  w.TapCell(-1, 0);
  w.TapCell(3, 0);
  w.TapToggle(kTargetToggle);
  EXPECT_EQ(w.Text("TargetCardNum"), "2");
  w.TapText("保存");
  w.TapText("InputFieldLevel/KeyC");
  w.TapText("InputFieldLevel/Key7");
  w.TapText("确定");
  w.drive.Send("wait 0.3");

  std::filesystem::path saved = w.Desktop() / "GameLevel/LevelFragment1/level_7.txt";
  std::optional<std::string> text = ReadText(saved);
  ASSERT_TRUE(text);
  GameLevel level = *JsonUtil::DeserializeJsonToObj<GameLevel>(*text);
  EXPECT_EQ(level.id, 7);
  EXPECT_EQ(level.groupCount, 2);
  EXPECT_EQ(level.cardList->size(), 8u);
  EXPECT_EQ(level.targetCardPosList, (EntryList{{-1, 0, 1}, {3, 0, 1}}));

  // Load it back from the chooser's start folder and overwrite: nothing changes.
  WriteTextAtomic(w.Desktop() / "GameLevelOri/level_7.txt", *text);
  w.TapText("重置");
  w.TapText("选择文件");
  w.TapText("level_7.txt");
  w.TapText("加载");
  EXPECT_EQ(w.Text("LevelTxt"), "level 7");
  w.TapText("覆盖保存");
  EXPECT_EQ(*ReadText(w.Desktop() / "GameLevelOri/level_7.txt"), *text);

  // The one-key save writes the level and its picture.
  w.TapText("一键保存");
  w.drive.Send("wait 0.3");
  std::filesystem::path full = w.Desktop() / "GameLevel/NewGame/level_Level_7_2.txt";
  EXPECT_TRUE(std::filesystem::exists(full));
  EXPECT_TRUE(std::filesystem::exists(w.Desktop() / "GameLevel/NewGame/level_Level_7_2.png"));
  w.drive.Send("shot " + (std::filesystem::path(w.drive.DataDir()) / "editor.png").string());

  // Package it from the ranking tool.
  WriteTextAtomic(w.Desktop() / "RankLevel/level_config_3.txt",
                  "id,difficulty,goal,num,prop,updown,preview\n1,0,琥珀,,,," +
                      (w.Desktop() / "GameLevel/NewGame/level_Level_7_2.png").string() + "\n");
  w.TapText("排序");
  w.TapText("关卡排序");
  w.TapText("保存");
  std::vector<std::filesystem::path> dated;
  for (const auto& e : std::filesystem::directory_iterator(w.Desktop() / "RankLevel"))
    if (e.is_directory() && e.path().filename() != "cache") dated.push_back(e.path());
  ASSERT_EQ(dated.size(), 1u);
  std::optional<std::string> packaged = ReadText(dated[0] / "level_1.txt");
  ASSERT_TRUE(packaged);
  EXPECT_TRUE(LevelValidator::CheckText(*packaged, "level_1.txt").empty()) << *packaged;
  EXPECT_EQ(*ReadText(dated[0] / "all/target_config_3.csv"), "1,1,2\n");
  EXPECT_TRUE(std::filesystem::exists(dated[0] / "all/level_1.png"));
  json::Value stats = w.drive.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
}

}  // namespace
}  // namespace tools
