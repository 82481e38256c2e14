// The level tools by clicks and typing, through the driver: tiles on two
// layers, marked tiles, numbers typed and checked, a save, loading it back
// unchanged, the preview picture and the package of the ranking tool; then
// the packaged level is played and won by taps in the game.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "board/model/level_validator.h"
#include "engine/gfx/png_file.h"
#include "framework/data/json_util.h"
#include "journeys/driver_client.h"
#include "journeys/level_play.h"
#include "tools/base/temp_folder.h"
#include "tools/base/tool_files.h"

namespace tools {
namespace {

constexpr float kBoardScale = 0.68f;
// The packaged level takes the place of this one in the game.
constexpr int kLevel = 19;
// Rows of the mode toggles in the right column, the top one 0.
constexpr int kTargetToggle = 2;
constexpr int kPresetToggle = 12;

// The shipped file of a level, as it stands in the game's assets.
std::string ShippedLevel(int id) {
  return *ReadText(std::filesystem::path(LUMBREL_SOURCE_DIR) /
                   fmt::format("../assets/Levels/Release/level_{}.txt", id));
}

class ToolWindow {
 public:
  ToolWindow() : drive({.size = "1920x1080", .tools = true}) { drive.Send("wait 0.2"); }

  void TapText(const std::string& text) {
    auto at = FindTap(drive.Send("screen"), text);
    ASSERT_TRUE(at) << text;
    drive.Send(fmt::format("tap {} {}", at->first, at->second));
  }
  // Focuses a text field, empties it and types `text`.
  void Type(const std::string& field, const std::string& text) {
    TapText(field);
    for (size_t n = Text(field).size(); n > 0; --n) drive.Send("key backspace");
    if (!text.empty()) drive.Send("text " + text);
    drive.Send("key enter");
  }
  // A grid point of the editor's board: cells are half tiles, 40 by 60 board pixels.
  void TapCell(int x, int y) {
    int sx = static_cast<int>(960.f + 40.f * kBoardScale * static_cast<float>(x));
    int sy = static_cast<int>(540.f - 60.f * kBoardScale * static_cast<float>(y));
    drive.Send(fmt::format("tap {} {}", sx, sy));
  }
  // Opens a file of the chooser's folder in the editor, as the user picks it.
  void LoadFile(const std::string& file) {
    TapText("选择文件");
    drive.Send("wait 0.1");
    TapText(file);
    TapText("加载");
  }
  void TapToggle(int row) { drive.Send(fmt::format("tap 1490 {}", 40 + 40 * row)); }
  // The first text whose path ends so, or that contains `part` when it starts with '~'.
  std::string Text(const std::string& pathEnd) {
    json::Value screen = drive.Send("screen");
    for (const json::Value& item : *screen.Find("items")->AsArray()) {
      const json::Value* path = item.Find("path");
      const json::Value* text = item.Find("text");
      if (!path || !text) continue;
      if (pathEnd.starts_with('~') ? text->AsString()->find(pathEnd.substr(1)) != std::string::npos
                                   : path->AsString()->ends_with(pathEnd))
        return *text->AsString();
    }
    return "";
  }
  std::filesystem::path Desktop() const { return std::filesystem::path(drive.DataDir()) / "Desktop"; }

  DriverClient drive;
};

struct OpaqueBox {
  glm::ivec2 lo{-1}, hi{-1};  // the first and last columns and rows with an opaque pixel
};

OpaqueBox Opaque(const gfx::RgbaImage& image) {
  OpaqueBox box;
  for (int y = 0; y < image.size.y; ++y)
    for (int x = 0; x < image.size.x; ++x) {
      if (image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.size.x) + static_cast<size_t>(x)) *
                           4 +
                       3] == 0)
        continue;
      glm::ivec2 p{x, y};
      box.lo = box.lo.x < 0 ? p : glm::min(box.lo, p);
      box.hi = box.hi.x < 0 ? p : glm::max(box.hi, p);
    }
  return box;
}

std::string MakeAndPackage(ToolWindow& w) {
  // A generator count that is no number starts nothing.
  w.Type("CreateCount", "x");
  w.TapText("V1 网格");
  EXPECT_EQ(w.Text("~必须是不小于"), "数量必须是不小于 0 的整数: \"x\"");

  w.TapText("编辑关卡");
  // Layer 1: two rows of four loose tiles; two of them get a preset face.
  for (int y : {0, 4})
    for (int x = -6; x <= 6; x += 4) w.TapCell(x, y);
  w.TapToggle(kPresetToggle);
  w.TapCell(-2, 0);
  w.TapCell(2, 4);
  w.TapToggle(kPresetToggle);
  // Layer 2: two target tiles on top.
  w.TapText("第2层");
  w.TapCell(-6, 0);
  w.TapCell(6, 4);
  w.TapToggle(kTargetToggle);
  w.TapCell(-6, 0);
  w.TapCell(6, 4);
  w.TapToggle(kTargetToggle);
  EXPECT_EQ(w.Text("TextCount"), "10");
  EXPECT_EQ(w.Text("TargetCardNum"), "2");

  // A difficulty that is no number is refused with a message, and nothing is written.
  w.Type("DifficultyNum", "abc");
  w.TapText("保存");
  w.Type("InputFieldLevel", std::to_string(kLevel));
  w.TapText("确定");
  EXPECT_EQ(w.Text("~必须是整数"), "难度必须是整数: \"abc\"");
  std::filesystem::path saved = w.Desktop() / fmt::format("GameLevel/LevelFragment1/level_{}.txt", kLevel);
  EXPECT_FALSE(std::filesystem::exists(saved));
  w.TapText("取消");
  w.Type("DifficultyNum", "2");
  w.TapText("保存");
  w.Type("InputFieldLevel", std::to_string(kLevel));
  w.TapText("确定");
  w.drive.Send("wait 0.3");

  std::optional<std::string> text = ReadText(saved);
  EXPECT_TRUE(text);
  if (!text) return "";
  GameLevel level = *JsonUtil::DeserializeJsonToObj<GameLevel>(*text);
  EXPECT_EQ(level.id, kLevel);
  EXPECT_EQ(level.groupCount, 2);
  EXPECT_EQ(level.difficulty, 2);
  EXPECT_EQ(level.cardList->size(), 10u);
  EXPECT_EQ(level.targetCardPosList, (EntryList{{-6, 0, 1}, {6, 4, 1}}));
  EXPECT_EQ(level.NormalSetValueList, (EntryList{{-2, 0, 0, 1}, {2, 4, 0, 1}}));

  // Load it back through the chooser, its folder typed, and overwrite: nothing changes.
  w.TapText("重置");
  EXPECT_EQ(w.Text("TextCount"), "0");
  w.TapText("选择文件");
  EXPECT_EQ(w.Text("ChooserPath"), (w.Desktop() / "GameLevelOri").string());
  w.Type("ChooserPath", saved.parent_path().string());
  w.drive.Send("wait 0.1");
  w.TapText(fmt::format("level_{}.txt", kLevel));
  w.TapText("加载");
  EXPECT_EQ(w.Text("LevelTxt"), fmt::format("level {}", kLevel));
  EXPECT_EQ(w.Text("TextCount"), "10");
  EXPECT_EQ(w.Text("DifficultyNum"), "2");
  w.TapText("覆盖保存");
  EXPECT_EQ(*ReadText(saved), *text);

  // The one-key save writes the level and its picture.
  w.TapText("一键保存");
  w.drive.Send("wait 0.3");
  std::string name = fmt::format("GameLevel/NewGame/level_Level_{}_2", kLevel);
  EXPECT_TRUE(std::filesystem::exists(w.Desktop() / (name + ".txt")));
  std::filesystem::path picture = w.Desktop() / (name + ".png");
  EXPECT_TRUE(std::filesystem::exists(picture));
  // Around the board the picture is clear: no band of the window shows.
  if (std::optional<gfx::RgbaImage> image = gfx::ReadPng(picture.string())) {
    OpaqueBox box = Opaque(*image);
    EXPECT_GT(box.lo.x, 0);
    EXPECT_GT(box.lo.y, 0);
    EXPECT_LT(box.hi.x, image->size.x - 1);
    EXPECT_LT(box.hi.y, image->size.y - 1);
  } else {
    ADD_FAILURE() << "no picture";
  }

  // Package it from the ranking tool.
  WriteTextAtomic(
      w.Desktop() / "RankLevel/level_config_3.txt",
      fmt::format("id,difficulty,goal,num,prop,updown,preview\n{},0,琥珀,,,,{}\n", kLevel, picture.string()));
  w.TapText("排序");
  w.TapText("关卡排序");
  w.TapText("保存");
  std::vector<std::filesystem::path> dated;
  for (const auto& e : std::filesystem::directory_iterator(w.Desktop() / "RankLevel"))
    if (e.is_directory() && e.path().filename() != "cache") dated.push_back(e.path());
  EXPECT_EQ(dated.size(), 1u);
  if (dated.empty()) return "";
  std::optional<std::string> packaged = ReadText(dated[0] / fmt::format("level_{}.txt", kLevel));
  EXPECT_TRUE(packaged);
  if (!packaged) return "";
  EXPECT_TRUE(LevelValidator::CheckText(*packaged, "level.txt").empty()) << *packaged;
  EXPECT_EQ(*ReadText(dated[0] / "all/target_config_3.csv"), "1,1,2\n");
  EXPECT_TRUE(std::filesystem::exists(dated[0] / fmt::format("all/level_{}.png", kLevel)));
  json::Value stats = w.drive.Send("stats");
  // The refused save is the one error the tools logged.
  EXPECT_EQ(stats.Find("errors")->AsArray()->size(), 1u) << stats.Dump();
  return *packaged;
}

TEST(EditorJourney, ALevelMadeByClicksIsPackagedAndWonInTheGame) {
  setenv("TZ", "UTC", 1);
  std::string packaged;
  {
    ToolWindow w;
    packaged = MakeAndPackage(w);
  }
  ASSERT_FALSE(packaged.empty());

  // The game, with the packaged file in place of its level.
  TempFolder overlay;
  overlay.Write(fmt::format("Levels/Release/level_{}.txt", kLevel), packaged);
  DriverClient game({.overlay = overlay.Path().string()});
  game.Send("set AppFirstOpen2 \"638717616000000000\"");
  game.Send("set dorv_privacy_policy_shown 1");
  game.Send(fmt::format("set CurrentMaxLevel {}", kLevel));
  game.Send(fmt::format("set CurrentLevel {}", kLevel));
  game.Send("wait 3");
  ASSERT_TRUE(journey::TapItem(game, "/BtnGame"));
  game.Send("wait 2");
  ASSERT_TRUE(journey::TapItem(game, "/BtnPlay"));
  game.Send("wait 6");
  json::Value board = game.Send("board");
  EXPECT_EQ(*board.Find("level")->AsInt(), kLevel);
  EXPECT_EQ(board.Find("tiles")->AsArray()->size(), 10u);
  ASSERT_EQ(journey::PlayLevel(game), "GameOver");
  EXPECT_TRUE(journey::GoalsMet(game.Send("board")));
  json::Value stats = game.Send("stats");
  EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << stats.Dump();
}

// A list member of a level file as a sorted list of its entries: the editor
// writes tiles in its own order.
json::Value Sorted(const json::Value& v) {
  const json::Array* list = v.AsArray();
  if (!list) return v;
  std::vector<std::string> dumps;
  for (const json::Value& e : *list) dumps.push_back(e.Dump());
  std::sort(dumps.begin(), dumps.end());
  json::Array out;
  for (const std::string& d : dumps) out.push_back(*json::Value::Parse(d));
  return out;
}

// A shipped level, loaded by the chooser after a puffer-fish level and
// saved over itself unchanged: every tile shows on its own layer, and the
// file written holds the original's members as they were, the layer count
// its tiles make, and for every other member the record's default.
TEST(EditorJourney, AShippedLevelLoadsOnAllItsLayersAndSavesUnchanged) {
  ToolWindow w;
  std::string original = ShippedLevel(40);
  json::Value shipped = *json::Value::Parse(original);
  json::Value puffer = shipped;
  for (auto& [key, value] : *puffer.AsObject())
    if (key == "id") value = 41;
  puffer.AsObject()->emplace_back("FlyCardSize", 8);
  std::filesystem::path folder = w.Desktop() / "GameLevelOri";
  ASSERT_TRUE(WriteTextAtomic(folder / "level_40.txt", original));
  ASSERT_TRUE(WriteTextAtomic(folder / "level_41.txt", puffer.Dump()));

  w.TapText("编辑关卡");
  for (const char* file : {"level_41.txt", "level_40.txt"}) {
    w.LoadFile(file);
    w.drive.Send("wait 0.1");
  }
  EXPECT_EQ(w.Text("LevelTxt"), "level 40");
  EXPECT_EQ(w.Text("PufferFishNum"), "0") << "the puffer fish of the level before stay behind";
  // The tiles on screen, by layer: 50, 31, 20, 11, 10 and 2 of the file's 124.
  std::map<int, int> shown, inFile;
  GameLevel level = *JsonUtil::DeserializeJsonToObj<GameLevel>(original);
  for (const IntList& e : *level.cardList) ++inFile[e[2]];
  const char* layers[] = {"CardOneGroups",  "CardTwoGroups",  "CardThreeGroups",
                          "CardFourGroups", "CardFiveGroups", "CardSixGroups"};
  json::Value screen = w.drive.Send("screen");
  for (const json::Value& item : *screen.Find("items")->AsArray())
    for (int layer = 0; layer < 6; ++layer)
      if (item.Find("path")->AsString()->find(std::string("/") + layers[layer] + "/") != std::string::npos)
        ++shown[layer];
  EXPECT_EQ(shown, inFile);

  w.TapText("覆盖保存");
  w.drive.Send("wait 0.1");
  json::Value saved = *json::Value::Parse(*ReadText(folder / "level_40.txt"));
  json::Value defaults = *json::Value::Parse(JsonUtil::SerializeObjToJson(GameLevel{}));
  for (const auto& [key, value] : *saved.AsObject()) {
    const json::Value* before = shipped.Find(key);
    if (before)
      EXPECT_EQ(Sorted(value).Dump(), Sorted(*before).Dump()) << key;
    else if (key == "groupCount")
      EXPECT_EQ(*value.AsInt(), 6) << "the layers its tiles stand on";
    else if (key == "fileName")
      EXPECT_EQ(*value.AsString(), "Level_40");
    else if (value.AsArray() && value.AsArray()->empty())
      EXPECT_TRUE(defaults.Find(key)->IsNull() || defaults.Find(key)->Dump() == "[]")
          << key << ": no entries";
    else
      EXPECT_EQ(value.Dump(), defaults.Find(key)->Dump()) << key;
  }
  for (const auto& [key, value] : *shipped.AsObject()) EXPECT_TRUE(saved.Find(key)) << key;
}

// Every item of the editor's lists can be reached: a folder of forty
// levels is paged through to its last file, and every preset face and
// every goal face opens on screen where a tap reaches it.
TEST(EditorJourney, EveryFileAndEveryFaceCanBeChosen) {
  ToolWindow w;
  std::filesystem::path folder = w.Desktop() / "GameLevelOri";
  for (int id = 1; id <= 40; ++id)
    ASSERT_TRUE(WriteTextAtomic(folder / fmt::format("level_{}.txt", id), ShippedLevel(id)));
  w.TapText("编辑关卡");
  w.TapText("选择文件");
  w.drive.Send("wait 0.1");
  EXPECT_EQ(w.Text("ChooserPage"), "第 1/2 页，共 40 个文件");
  EXPECT_FALSE(FindTap(w.drive.Send("screen"), "level_9.txt")) << "the files sort by name: 9 comes last";
  w.TapText("下一页");
  w.drive.Send("wait 0.1");
  EXPECT_EQ(w.Text("ChooserPage"), "第 2/2 页，共 40 个文件");
  w.TapText("level_9.txt");
  w.TapText("加载");
  EXPECT_EQ(w.Text("LevelTxt"), "level 9");

  auto reachable = [&](const std::string& box) {
    w.TapText(box);
    w.drive.Send("wait 0.1");
    json::Value screen = w.drive.Send("screen");
    int options = 0, reached = 0;
    for (const json::Value& item : *screen.Find("items")->AsArray())
      if (item.Find("path")->AsString()->find("/ChoiceList/Option") != std::string::npos)
        ++options, reached += item.Find("tap") ? 1 : 0;
    w.TapText("/ChoiceList/Option0");
    return std::pair{options, reached};
  };
  w.TapToggle(kPresetToggle);
  EXPECT_EQ(reachable("NormalSetTypeDropDown"), std::pair(42, 42));
  w.TapToggle(kPresetToggle);
  w.TapText("添加目标");
  EXPECT_EQ(reachable("typeDrop"), std::pair(36, 36));
}

// Tiles placed on each other are refused when the level is saved whole,
// with the game's own reason, and the file on disk stays as it was.
TEST(EditorJourney, OverlappingTilesAreRefusedAtTheSave) {
  ToolWindow w;
  std::filesystem::path file = w.Desktop() / "GameLevelOri/level_40.txt";
  std::string original = ShippedLevel(40);
  ASSERT_TRUE(WriteTextAtomic(file, original));
  w.TapText("编辑关卡");
  w.LoadFile("level_40.txt");
  w.TapText("第1层");
  // Half a tile from the corner tiles of the top row: each lies on two others.
  w.TapCell(-6, 7);
  w.TapCell(6, 7);
  EXPECT_EQ(w.Text("TextCount"), "126");
  w.TapText("覆盖保存");
  w.drive.Send("wait 0.1");
  EXPECT_NE(w.Text("~overlap").find("tiles at (-7, 7, 0) and (-6, 7, 0) overlap"), std::string::npos)
      << w.drive.Send("screen").Dump();
  EXPECT_EQ(*ReadText(file), original);
}

// Renumbering from the tools window: a folder that isn't there is a
// failure the result line names, not a run that moved nothing.
TEST(EditorJourney, RenumberingAMissingFolderSaysSoAndAPresentOneMovesItsFiles) {
  ToolWindow w;
  std::filesystem::path levels = std::filesystem::path(w.drive.DataDir()) / "Levels/Test";
  std::filesystem::remove_all(levels);
  w.Type("StartLevelIdInput", "5");
  w.TapText("关卡改号");
  EXPECT_EQ(w.Text("ResultText"), "文件夹不存在: " + levels.string());
  ASSERT_TRUE(WriteTextAtomic(levels / "level_1.txt", "{}"));
  w.TapText("关卡改号");
  EXPECT_EQ(w.Text("ResultText"), "改号 +5: 1 个文件");
  EXPECT_TRUE(std::filesystem::exists(levels / "level_6.txt"));
}

}  // namespace
}  // namespace tools

namespace tools {
namespace {

// Packaging from the ranking tool: every level the package refuses is shown
// at once with its reason, and a level refused now keeps no file from an
// earlier run that would pass for its package.
TEST(EditorJourney, PackagingShowsEveryRefusedLevelAndLeavesNoOldFileOfOne) {
  ToolWindow w;
  std::string original = ShippedLevel(40);
  std::filesystem::path levels = w.Desktop() / "Chosen";
  for (int id : {5, 6, 7}) {
    ASSERT_TRUE(WriteTextAtomic(levels / fmt::format("level_{}.txt", id), original));
    ASSERT_TRUE(WriteTextAtomic(levels / fmt::format("level_{}.png", id), "png"));
  }
  // Row 7 asks for prop tiles that its 124 tiles can't give.
  ASSERT_TRUE(WriteTextAtomic(w.Desktop() / "RankLevel/level_config_3.txt",
                              fmt::format("id,difficulty,goal,num,prop,updown,preview\n"
                                          "5,0,,,,,{0}/level_5.png\n6,0,,,,,{0}/level_6.png\n"
                                          "7,0,,,True,,{0}/level_7.png\n",
                                          levels.string())));
  w.TapText("关卡排序");
  w.TapText("保存");
  EXPECT_EQ(w.Text("MsgText"), "1 个关卡没有打包:\n关卡 7: 道具块不足");
  std::vector<std::filesystem::path> dated;
  for (const auto& e : std::filesystem::directory_iterator(w.Desktop() / "RankLevel"))
    if (e.is_directory()) dated.push_back(e.path());
  ASSERT_EQ(dated.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(dated[0] / "level_6.txt"));
  EXPECT_TRUE(std::filesystem::exists(dated[0] / "all/level_6.png"));

  // Level 6 gains a tile without a partner; the game would refuse it now.
  GameLevel odd = *JsonUtil::DeserializeJsonToObj<GameLevel>(original);
  odd.cardList->push_back({40, 40, 0});
  ASSERT_TRUE(WriteTextAtomic(levels / "level_6.txt", JsonUtil::SerializeObjToJson(odd)));
  w.TapText("关闭");
  w.TapText("保存");
  std::string shown = w.Text("MsgText");
  EXPECT_TRUE(shown.starts_with("2 个关卡没有打包:\n关卡 6: 关卡不能玩:\n    ")) << shown;
  EXPECT_TRUE(shown.ends_with("\n关卡 7: 道具块不足")) << shown;
  EXPECT_FALSE(std::filesystem::exists(dated[0] / "level_6.txt"));
  EXPECT_FALSE(std::filesystem::exists(dated[0] / "all/level_6.png"));
  EXPECT_TRUE(std::filesystem::exists(dated[0] / "level_5.txt"));
  EXPECT_EQ(*ReadText(dated[0] / "all/target_config_3.csv"), "1,4,4\n1,,\n1,,\n");
}

}  // namespace
}  // namespace tools

namespace tools {
namespace {

// The bottom-view version from the window: a missing folder or an
// unreadable view ends the run with the reason and writes nothing; a
// readable view is stacked and written under its own name.
TEST(EditorJourney, TheBottomViewRunNeedsItsFolderAndEveryViewInIt) {
  ToolWindow w;
  std::filesystem::path levels = std::filesystem::path(w.drive.DataDir()) / "Levels/Test";
  std::filesystem::path bottom = levels / "Bottom";
  std::filesystem::remove_all(bottom);
  w.TapText("V6 底图");
  w.drive.Send("wait 0.2");
  EXPECT_EQ(w.Text("ProgressText"), "V6: 底图文件夹不存在: " + bottom.string());

  GameLevel view;
  view.cardList = EntryList{};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) view.cardList->push_back({2 * x, 2 * y, 0});
  ASSERT_TRUE(WriteTextAtomic(bottom / "level_3.txt", JsonUtil::SerializeObjToJson(view)));
  ASSERT_TRUE(WriteTextAtomic(bottom / "level_4.txt", "no level"));
  w.drive.Send("tap 520 460");  // the check box "固定数量": any count from the lowest up
  w.Type("MinCount", "2");
  w.TapText("V6 底图");
  w.drive.Send("wait 0.2");
  EXPECT_EQ(w.Text("ProgressText"), "V6: 不能读取底图: " + (bottom / "level_4.txt").string());
  EXPECT_FALSE(std::filesystem::exists(levels / "level_3.txt"));

  std::filesystem::remove(bottom / "level_4.txt");
  w.TapText("V6 底图");
  w.drive.Send("wait 1");
  EXPECT_TRUE(w.Text("ProgressText").starts_with("V6: view 1/1, 1 written")) << w.Text("ProgressText");
  std::optional<std::string> written = ReadText(levels / "level_3.txt");
  ASSERT_TRUE(written);
  EXPECT_EQ(JsonUtil::DeserializeJsonToObj<GameLevel>(*written)->from, 6);
}

// The current version in the window runs as many attempts as the frames
// leave time for, not 30 each tenth of a second (a file of 148 tiles takes
// some hundred thousand); a run ended by the stop button says so in the
// status line.
TEST(EditorJourney, AGeneratorRunKeepsPaceAndSaysWhenItWasStopped) {
  ToolWindow w;
  w.Type("CreateCount", "1000");
  w.TapText("V9 当前");
  w.drive.Send("wait 2");
  std::string running = w.Text("ProgressText");
  EXPECT_FALSE(running.ends_with("(已停止)"));
  int levels = 0, attempts = 0;
  ASSERT_EQ(std::sscanf(running.c_str(), "V9: %d/1000 levels, %d attempts", &levels, &attempts), 2)
      << running;
  EXPECT_GT(attempts, 3000) << "two seconds in the window";
  w.TapText("停止");
  w.drive.Send("wait 0.3");
  std::string line = w.Text("ProgressText");
  EXPECT_TRUE(line.starts_with("V9: ")) << line;
  EXPECT_TRUE(line.ends_with(" (已停止)")) << line;
}

}  // namespace
}  // namespace tools

namespace tools {
namespace {

// A shipped level names no file of its own: its one-key save takes the
// chosen file's number, so the next shipped level saves beside it.
TEST(EditorJourney, TheOneKeySaveOfAShippedLevelTakesItsFilesNumber) {
  ToolWindow w;
  std::string original = ShippedLevel(40);
  std::filesystem::path folder = w.Desktop() / "GameLevelOri";
  ASSERT_TRUE(WriteTextAtomic(folder / "level_40.txt", original));
  ASSERT_TRUE(WriteTextAtomic(folder / "level_41.txt", original));
  w.TapText("编辑关卡");
  std::filesystem::path saved = w.Desktop() / "GameLevel/NewGame";
  for (const char* file : {"level_40.txt", "level_41.txt"}) {
    w.LoadFile(file);
    w.drive.Send("wait 0.1");
    w.TapText("一键保存");
    w.drive.Send("wait 0.5");
  }
  // Its multilayer tiles add "_6".
  EXPECT_TRUE(std::filesystem::exists(saved / "level_40_6.txt"));
  EXPECT_TRUE(std::filesystem::exists(saved / "level_41_6.txt"));
  EXPECT_FALSE(std::filesystem::exists(saved / "level__6.txt"));
}

// The preview capture from the window: a level wider than tall, on two
// layers, comes out whole and centred in its square (the tiles' shift to
// the right by layer and by the board's offset used to push its right
// column off the picture).
TEST(EditorJourney, APreviewShowsTheWholeLevelCentred) {
  ToolWindow w;
  GameLevel level;
  level.groupCount = 2;
  level.cardList = EntryList{};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 12; ++x) {
      level.cardList->push_back({2 * x, 2 * y, 0});
      if (y == 1) level.cardList->push_back({2 * x, 2 * y, 1});
    }
  std::filesystem::path levels = std::filesystem::path(w.drive.DataDir()) / "Levels/Test";
  ASSERT_TRUE(WriteTextAtomic(levels / "level_5.txt", JsonUtil::SerializeObjToJson(level)));
  w.TapText("生成预览图");
  w.drive.Send("wait 1.5");
  std::optional<gfx::RgbaImage> image =
      gfx::ReadPng((std::filesystem::path(w.drive.DataDir()) / "Previews/level_5.png").string());
  ASSERT_TRUE(image);
  OpaqueBox box = Opaque(*image);
  int side = image->size.x;
  EXPECT_NEAR(box.lo.x, side - 1 - box.hi.x, 1) << box.lo.x << ".." << box.hi.x;
  EXPECT_NEAR(box.lo.y, side - 1 - box.hi.y, 1) << box.lo.y << ".." << box.hi.y;
  EXPECT_GT(box.lo.y, 50) << "wider than tall: room above and below";
}

}  // namespace
}  // namespace tools
