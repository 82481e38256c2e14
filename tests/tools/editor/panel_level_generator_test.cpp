/*
 * Drives the level editor panel through its own click handlers, toggles and input fields, then
 * checks the panel's state and the level files it writes. The fixture points the editor's desktop
 * path at a temp folder and shows the panel; tests then place tiles, mark them under a mode
 * toggle, and save or load. What a click on a tile does depends on which toggle is on, so the
 * order of toggle and click matters. Saved files are parsed back, which checks what was stored and
 * not just what the panel shows.
 */
#include "tools/editor/panel_level_generator.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "framework/data/json_util.h"
#include "framework/ui/ui_manager.h"
#include "tools/base/temp_folder.h"

namespace tools {
namespace {

class Editor : public ::testing::Test {
 protected:
  void SetUp() override {
    // The desktop path is shared state outside the fixture, so it is set for each test before the
    // panel appears; full and fragment saves then land under this temp folder.
    EditorPaths().desktop = dir.Path();
    editor = &UIManager::Instance().ShowUI<PanelLevelGenerator>();
  }
  PanelLevelGenerator& E() { return *editor; }
  void Place(int layer, int x, int y) { E().OnBtnGeneratorClick(*E().GridButton(layer, x, y), layer); }
  // Needs a tile already placed at this position, because the button's ObjCard is dereferenced
  // unchecked.
  CardGenerator& Card(int layer, int x, int y) { return *E().GridButton(layer, x, y)->ObjCard; }
  // The toggle goes off again after the click, so the next mark runs in its own mode alone and a
  // later plain click removes a tile.
  void Mark(Ref<Toggle> toggle, int layer, int x, int y) {
    toggle->SetIsOn(true);
    E().OnCardClick(Card(layer, x, y));
    toggle->SetIsOn(false);
  }
  // Fills in the text, id and path that the load handler works from. The text is handed over
  // directly, so the file at the path may be absent or hold something else.
  void Load(const std::string& text, const std::string& path) {
    E()._loadGameLevelInfo = text;
    E().readLevelId = PanelLevelGenerator::MatchLevelId(std::filesystem::path(path).filename().string());
    E().ChoicePath = path;
    E().OnBtnLoadClick();
  }

  TempFolder dir;
  Scene scene;
  PanelLevelGenerator* editor = nullptr;
};

TEST(EditorOrder, LowerLayersFirstThenAlongTheDiagonal) {
  struct Row {
    glm::vec3 a, b;
    int want;
  };
  // Within a layer the rows agree with comparing x - y: 0 against 2 gives -1, 0 against -2 gives
  // 1, and a tie at 0 gives 1.
  const Row rows[] = {
      {{5, 5, 0}, {0, 0, 1}, -1},                              // the layer decides first
      {{0, 0, 2}, {9, 9, 1}, 1},  {{0, 0, 0}, {2, 0, 0}, -1},  // to the right: drawn later
      {{2, 0, 0}, {0, 0, 0}, 1},  {{0, 0, 0}, {0, 2, 0}, 1},   // higher up: drawn earlier
      {{0, 0, 0}, {1, 1, 0}, 1},                               // on the diagonal: the second goes first
  };
  for (const Row& r : rows)
    EXPECT_EQ(PanelLevelGenerator::CardDataComapre(r.a, r.b), r.want)
        << r.a.x << "," << r.a.y << "," << r.a.z;
}

TEST_F(Editor, PlacingCoversAndNamesTiles) {
  Place(0, 0, 0);
  // Index 0 is the corner (-17, 12), so (0, 0) lies 12 rows down and 17 columns in; with 35
  // columns from -17 to 17 that is 12 * 35 + 17 = 437.
  EXPECT_EQ(Card(0, 0, 0).GetNode().Name(), "437_[0,0]");
  EXPECT_EQ(E().GridButton(2, -17, 12)->Index(), 0);
  // Layer buttons count from 1 and layers from 0, so button 2 selects layer 1, where the next tile
  // goes.
  E().OnBtnLevelClick(2);
  Place(1, 0, 0);
  EXPECT_TRUE(Card(0, 0, 0).IsCover());
  E().OnBtnGeneratorClick(*E().GridButton(1, 0, 0), 1);  // a second click on a held button is ignored
  EXPECT_EQ(E()._cardCount, 2);
  E().OnCardClick(Card(1, 0, 0));  // no mode: the tile is removed
  EXPECT_FALSE(Card(0, 0, 0).IsCover());
  EXPECT_EQ(E()._cardCount, 1);
}

TEST_F(Editor, TypeMarksExcludeEachOtherAndTheCommonCountFollows) {
  // Fills rows of 17 from x -16 to 16, going down from y 10: 17 + 17 + 6 = 40 tiles.
  for (int i = 0; i < 40; ++i) Place(0, -16 + 2 * (i % 17), 10 - 2 * (i / 17));
  E().BtnGoldFish->SetValue(3);
  E().BtnBomb->SetValue(2);
  E().BtnHint->SetValue(1);
  // The values 3, 2 and 1 add up to 6 but take 9 of the 40 tiles, so a value is not simply a
  // number of tiles.
  EXPECT_EQ(E().GetCommonCardCount(), 31);
  Mark(E().TargetCardToggle, 0, -16, 10);
  // Marking the same tile in a second mode takes it out of the first list; repeating the mode it
  // already has clears the mark.
  Mark(E().AutoClearCardToggle, 0, -16, 10);
  EXPECT_TRUE(E()._targetCardDataList.empty());
  EXPECT_EQ(E()._autoClearCardDataList.size(), 1u);
  Mark(E().AutoClearCardToggle, 0, -16, 10);
  EXPECT_TRUE(E()._autoClearCardDataList.empty());
  Mark(E().ContainerCardToggle, 0, -14, 10);
  // There is one container slot: the second tile replaces the first, and clicking the holder again
  // resets it to NullV3.
  Mark(E().ContainerCardToggle, 0, -12, 10);
  EXPECT_EQ(E()._containerData, (Vector3Int{-12, 10, 0}));
  Mark(E().ContainerCardToggle, 0, -12, 10);
  EXPECT_EQ(E()._containerData, PanelLevelGenerator::NullV3);
}

TEST_F(Editor, SavesRefuseWhatCannotBeCompletedAndFallBackToAnId) {
  for (int x = 0; x < 3; ++x) Place(0, 2 * x, 0);
  EXPECT_FALSE(E().SaveLevel("5", false));
  EXPECT_EQ(E().TextToastTitle->GetText(), "请确保关卡能完成!!!");
  EXPECT_TRUE(E().SaveLevel("5", true));  // a fragment checks only the name
  EXPECT_FALSE(E().SaveLevel("", true));
  // The fourth tile makes the count even, and the full save that was refused with three now
  // passes.
  Place(0, 6, 0);
  ASSERT_TRUE(E().SaveLevel("20250106120000000", false));  // no 32-bit id in it: id 0
  auto level = JsonUtil::DeserializeJsonToObj<GameLevel>(
      *ReadText(dir / "GameLevel/NewGame/level_20250106120000000.txt"));
  ASSERT_TRUE(level);
  EXPECT_EQ(level->id, 0);
  EXPECT_EQ(level->difficulty, 1);
  EXPECT_EQ(level->limitTime, 180);
  EXPECT_EQ(level->LimitCardTypeNum, 36);
  // No target marks read back as an empty list, while no container reads back as no value at all.
  EXPECT_EQ(level->targetCardPosList, EntryList{});
  EXPECT_FALSE(level->containerCardPos);
}

TEST_F(Editor, NumberInputsAndGoalCountsTakeWholeNumbersOrNothing) {
  Place(0, 0, 0);
  Place(0, 2, 0);
  // Adds the goal row that targetSetList[0] refers to below, so it has to come before the table.
  E().AddTargetBtnClick();
  std::filesystem::path saved = dir / "GameLevel/LevelFragment1/level_4.txt";
  struct Case {
    Ref<InputField> field;
    std::string typed, message;
  } cases[] = {{E().DifficultyNum, "abc", "难度必须是整数: \"abc\""},
               {E().LimitTimeNum, "9 0", "时间必须是整数: \"9 0\""},
               {E().targetSetList[0]->numTxt, "3x", "目标数量必须是整数: \"3x\""}};
  for (Case& c : cases) {
    c.field->SetValue(c.typed);
    EXPECT_FALSE(E().SaveLevel("4", true)) << c.typed;
    EXPECT_EQ(E().TextToastTitle->GetText(), c.message);
    EXPECT_FALSE(std::filesystem::exists(saved));
    // Emptied so that the next case has a single bad field and its message can't come from this
    // one.
    c.field->SetValue("");
  }
  E().DifficultyNum->SetValue("2");
  // Blanks around a number are accepted, whereas the blank inside "9 0" was refused.
  E().LimitTimeNum->SetValue(" 90 ");
  E().targetSetList[0]->numTxt->SetValue("3");
  ASSERT_TRUE(E().SaveLevel("4", true));
  auto level = JsonUtil::DeserializeJsonToObj<GameLevel>(*ReadText(saved));
  ASSERT_TRUE(level);
  EXPECT_EQ(level->difficulty, 2);
  EXPECT_EQ(level->limitTime, 90);
  EXPECT_EQ(level->SetOtherTargetValueList, (EntryList{{1, 3}}));
}

TEST_F(Editor, LoadingRefusesOffGridCellsAndCarriesFixedFaces) {
  Place(0, 0, 0);
  Load(R"({"id":3,"groupCount":1,"cardList":[[0,0,0],[40,0,0]]})", (dir / "level_3.txt").string());
  EXPECT_EQ(E()._cardCount, 1);  // refused: nothing changed
  // The file holds only "x" while the level text goes straight to Load, so a level read back from
  // it must come from the overlay save.
  WriteTextAtomic(dir / "level_9.txt", "x");
  GameLevel fixed;
  fixed.id = 9;
  fixed.groupCount = 1;
  fixed.HintSize = 2;
  fixed.ComboSize = 3;
  fixed.GoldFishSize = 5;
  fixed.cardList = EntryList{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}};
  fixed.valueList = IntList{5, 7, 5, 7};
  fixed.targetCardPosList = EntryList{{0, 0, 0}, {2, 0, 0}};
  Load(JsonUtil::SerializeObjToJson(fixed), (dir / "level_9.txt").string());
  EXPECT_EQ(E().LevelTxt->GetText(), "level 9");
  EXPECT_EQ(E().BtnHint->value, 5);
  EXPECT_EQ(E().BtnGoldFish->value, 2);
  EXPECT_EQ(E()._targetCardDataList.size(), 2u);
  E().BtnHint->SetValue(0);
  E().BtnGoldFish->SetValue(0);
  E().OnBtnOverlaySaveClick();
  auto back = JsonUtil::DeserializeJsonToObj<GameLevel>(*ReadText(dir / "level_9.txt"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->valueList, fixed.valueList);
  EXPECT_EQ(back->targetCardPosList, fixed.targetCardPosList);
  EXPECT_EQ(back->id, 9);
  // A tile without a carried face can't be written with the others' faces.
  Place(0, 8, 0);
  // Two extra tiles bring the total to 6, which keeps it even, so an odd count can't be why the
  // file stays unchanged.
  Place(0, 10, 0);
  std::string before = *ReadText(dir / "level_9.txt");
  E().OnBtnOverlaySaveClick();
  EXPECT_EQ(*ReadText(dir / "level_9.txt"), before);
}

// The layer buttons: the selected one red, the others white, and every
// label readable on its face (dark on white, white on red).
TEST_F(Editor, EveryLayerButtonReadsOnItsFace) {
  E().OnBtnLevelClick(3);
  for (int i = 0; i < PanelLevelGenerator::_maxGroup; ++i) {
    Button& button = *E().BtnLevel[static_cast<size_t>(i)];
    glm::vec4 face = button.GetNode().Get<Image>()->Color();
    glm::vec4 label = button.GetNode().Find("Label")->Get<Text>()->Color();
    EXPECT_EQ(face, i == 2 ? ui::kRed : ui::kWhite) << i;
    // Weighted brightness difference with alpha dropped; pure red against white, for example,
    // gives 1 - 0.299 = 0.701.
    float contrast = std::abs(glm::dot(glm::vec3(face - label), glm::vec3(0.299f, 0.587f, 0.114f)));
    EXPECT_GT(contrast, 0.2f) << "layer " << i + 1 << " label on its face";
  }
}

// A pillar's badge reads on one line inside its strip, both directions and heights.
TEST_F(Editor, APillarBadgeFitsItsStrip) {
  Place(0, 0, 0);
  Place(0, 4, 0);
  Mark(E().UpDownCardToggle, 0, 0, 0);
  // The second tile gets height 2 from this toggle and Up from UpDownToggle; the first was marked
  // before either was switched on and reads "1 - Down".
  E().UpDown2CardToggle->SetIsOn(true);
  E().UpDownToggle->SetIsOn(true);
  E().OnCardClick(Card(0, 4, 0));
  for (auto [x, label] : {std::pair{0, "1 - Down"}, {4, "2 - Up"}}) {
    Text& text = *Card(0, x, 0).UpDownText;
    EXPECT_EQ(text.GetText(), label);
    // PreferredSize is scaled from the nominal font size to the one in use: 60 wide at size 30 but
    // drawn at 20 takes 40.
    float width = text.PreferredSize().x * text.UsedFontSize() / text.FontSize();
    EXPECT_LE(width, text.GetNode().RectSize().x) << label;
    EXPECT_LE(text.GetNode().RectSize().x, Card(0, x, 0).UpDownImg->GetNode().RectSize().x);
  }
}

}  // namespace
}  // namespace tools
