// The editor's template: the board with its six layer panels in the middle,
// the layer, count and number controls on the left, the mark toggles and
// goal rows on the right, the save dialog and the file chooser on top.
#include <fmt/format.h>

#include "tools/editor/panel_level_generator.h"

namespace tools {

namespace {

// The board is laid out in its own units and scaled as a whole: its height of 1560 times 0.68 is
// about 1061, which fits a window 1080 high. Positions inside the board stay unscaled, so a half
// tile measures 40 by 60 there.
constexpr float kBoardScale = 0.68f;
constexpr glm::vec2 kBoardSize{1440.f, 1560.f};
// CaptureAfterSave paints the board black and restores it from the save file's own copy of this
// colour, so a change here has to be made there as well.
constexpr glm::vec4 kBoardColour{0.9825336f, 0.990566f, 0.9111338f, 1.f};
constexpr float kLeftX = -720.f;
constexpr float kRightX = 720.f;
constexpr glm::vec2 kSideSize{470.f, 1060.f};
constexpr float kToggleStep = 40.f;
// Read by layer index in Build, so it needs one name for each of the _maxGroup layers.
const char* kLayerNames[] = {"One", "Two", "Three", "Four", "Five", "Six"};

Ref<Text> CountText(Node& parent, float x, float y) {
  Text& t = ui::Label(parent, "0", x, y, {60.f, 34.f}, 22.f, glm::vec4(1.f, 0.88f, 0.4f, 1.f));
  return t;
}

}  // namespace

// Stores the nodes in the members that the mark and save code reads later. No click handler is
// bound here, and the numbers shown are only starting values.
void PanelLevelGenerator::Build(Node& root) {
  root.Stretch();
  Node& tool = ui::ToolRoot(root);
  m_Backdrop = *ui::Panel(tool, "Backdrop", 0, 0, {1920.f, 1080.f}, kBackdropColour).Get<Image>();

  Node& board = tool.AddChild("Board");
  board.localScale = glm::vec3(kBoardScale);
  Bg = ui::Panel(board, "Bg", 0, 0, kBoardSize, kBoardColour);
  ImageMask = ui::Panel(board, "ImageMask", 0, 0, kBoardSize, {0.2f, 0.22f, 0.25f, 1.f});
  for (int i = 0; i < _maxGroup; ++i) {
    Node& layer = board.AddChild(fmt::format("RectLayout{}", kLayerNames[i]));
    layer.SetSize(kBoardSize);
    RectLayout[static_cast<size_t>(i)] = layer;
    Node& lines = layer.AddChild(fmt::format("Line{}Groups", kLayerNames[i]));
    // Every second column gets a line, from -680 to -680 + 40 * 34 = 680, so lines stand 80 apart,
    // one full tile width, with a half-tile column between them. They take no raycasts, so they
    // can't catch clicks meant for the grid.
    for (int c = 0; c < _btnCol; c += 2)
      ui::Panel(lines, "V", -680.f + 40.f * c, 0, {2.f, 1440.f}, {0.6f, 0.66f, 0.72f, 0.5f})
          .Get<Image>()
          ->raycastTarget = false;
    for (int r = 0; r < _btnRow; r += 2)
      ui::Panel(lines, "H", 0, 720.f - 60.f * r, {1360.f, 2.f}, {0.6f, 0.66f, 0.72f, 0.5f})
          .Get<Image>()
          ->raycastTarget = false;
    LineGroups[static_cast<size_t>(i)] = lines;
    BtnGroups[static_cast<size_t>(i)] = layer.AddChild(fmt::format("Btn{}Groups", kLayerNames[i]));
    CardGroups[static_cast<size_t>(i)] = layer.AddChild(fmt::format("Card{}Groups", kLayerNames[i]));
  }

  Node& sides = tool.AddChild("SidePanels");
  SidePanels = sides;
  Node& left = ui::Panel(sides, "Left", kLeftX, 0, kSideSize);
  LevelTxt = ui::Label(left, "level", 0, 500.f, {440.f, 34.f}, 28.f);
  TextFile = ui::Label(left, "title", 0, 465.f, {440.f, 34.f}, 22.f);
  TextCount = ui::Label(left, "0", -100.f, 420.f, {200.f, 40.f}, 34.f, ui::kGreen);
  CommonCardNumText = ui::Label(left, "0", 100.f, 420.f, {200.f, 40.f}, 28.f);
  for (auto [text, name] : {std::pair{LevelTxt, "LevelTxt"},
                            {TextFile, "TextFile"},
                            {TextCount, "TextCount"},
                            {CommonCardNumText, "CommonCardNumText"}})
    text->GetNode().SetName(name);
  for (int i = 0; i < _maxGroup; ++i) {
    // Two rows of three: i = 4 gives x = -150 + 150 * 1 = 0 and y = 305. The layer's show toggle
    // is placed from the same point, here at -50 and 195.
    float x = -150.f + 150.f * static_cast<float>(i % 3), y = i < 3 ? 360.f : 305.f;
    BtnLevel[static_cast<size_t>(i)] = ui::Btn(left, fmt::format("BtnLevel{}", kLayerNames[i]),
                                               fmt::format("第{}层", i + 1), x, y, {140.f, 48.f});
    ToggleLevel[static_cast<size_t>(i)] = ui::Check(left, fmt::format("ToggleLevel{}", kLayerNames[i]),
                                                    fmt::format("显示{}", i + 1), x - 50.f, y - 110.f, true);
  }
  BtnHint = ui::Stepper(left, "BtnHint", "提示块", -40.f, 130.f, 0);
  BtnBomb = ui::Stepper(left, "BtnBomb", "炸弹块", -40.f, 75.f, 0);
  // Counts pairs: one step stands for two tiles in the tile counts and in the saved GoldFishSize.
  BtnGoldFish = ui::Stepper(left, "BtnGoldFish", "金鱼对", -40.f, 20.f, 0);
  // Empty number inputs save the game's defaults.
  PufferFishNum = ui::NumberField(left, "PufferFishNum", "河豚", -40.f, -40.f);
  DifficultyNum = ui::NumberField(left, "DifficultyNum", "难度", -40.f, -95.f);
  LimitTimeNum = ui::NumberField(left, "LimitTimeNum", "时间", -40.f, -150.f);
  LimitTypeNum = ui::NumberField(left, "LimitTypeNum", "种类", -40.f, -205.f);
  // Holds the address of the member to fill, so that one loop can create all the buttons and store
  // each in its own field.
  struct Command {
    Ref<Button>* field;
    const char* name;
    const char* label;
  };
  const Command commands[] = {
      {&BtnReset, "BtnReset", "重置"},
      {&BtnPreView, "BtnPreView", "预览"},
      {&BtnSave, "BtnSave", "保存"},
      {&BtnOneKeySave, "BtnOneKeySave", "一键保存"},
      {&BtnOverlaySave, "BtnOverlaySave", "覆盖保存"},
      {&BtnSelect, "BtnSelect", "选择文件"},
      {&BtnLoad, "BtnLoad", "加载"},
      {&BtnRank, "BtnRank", "排序"},
  };
  // Fills two columns, left then right. i / 2 is a whole-number division, so i = 4 and i = 5 share
  // the row at -290 - 62 * 2 = -414.
  for (size_t i = 0; i < std::size(commands); ++i)
    *commands[i].field = ui::Btn(left, commands[i].name, commands[i].label, i % 2 == 0 ? -110.f : 110.f,
                                 -290.f - 62.f * static_cast<float>(i / 2), {200.f, 52.f});

  Node& right = ui::Panel(sides, "Right", kRightX, 0, kSideSize);
  struct Mode {
    Ref<Toggle>* toggle;
    const char* name;
    const char* label;
    // Null for a toggle without a counter of its own. Big shells, fully fixed tiles and height-2
    // lifts go into the same lists as their plain forms and are counted there.
    Ref<Text>* count;
  };
  const Mode modes[] = {
      {&AutoClearCardToggle, "AutoClearCardToggle", "贝壳", &AutoClearCardNum},
      {&BigCardToggle, "BigCardToggle", "大贝壳", nullptr},
      {&TargetCardToggle, "TargetCardToggle", "琥珀", &TargetCardNum},
      {&FixedCardToggle, "FixedCardToggle", "固定", &FixedCardNum},
      {&AllFixedCardToggle, "AllFixedCardToggle", "全固定", nullptr},
      {&GoodsCardToggle, "GoodsCardToggle", "鱼缸里的鱼", &GoodsCardNum},
      {&ContainerCardToggle, "ContainerCardToggle", "鱼缸", &ContainerCardNum},
      {&MultiCardToggle, "MultiCardToggle", "多层", &MultiCardNum},
      {&ReverseToggle, "ReverseToggle", "树叶", &ReverseNum},
      {&UpDownCardToggle, "UpDownCardToggle", "升降", &UpDownCardNum},
      {&UpDown2CardToggle, "UpDown2CardToggle", "升降 2 高", nullptr},
      {&UpDownToggle, "UpDownToggle", "向上", nullptr},
      {&NormalSetTypeToggle, "NormalSetTypeToggle", "指定牌面", nullptr},
  };
  for (size_t i = 0; i < std::size(modes); ++i) {
    float y = 500.f - kToggleStep * static_cast<float>(i);
    *modes[i].toggle = ui::Check(right, modes[i].name, modes[i].label, -190.f, y);
    if (!modes[i].count) continue;
    *modes[i].count = CountText(right, 150.f, y);
    // Turns "AutoClearCardToggle" into "AutoClearCardNum". The name of a counted mode must contain
    // "Toggle": without it find returns npos and replace throws.
    std::string name = modes[i].name;
    (*modes[i].count)->GetNode().SetName(name.replace(name.find("Toggle"), 6, "Num"));
  }
  // Beside its own toggle, the last row.
  NormalSetTypeDropDown =
      ui::ChoiceBox(right, "NormalSetTypeDropDown", 120.f,
                    500.f - kToggleStep * static_cast<float>(std::size(modes) - 1), {200.f, 40.f});
  AddTargetBtn = ui::Btn(right, "AddTargetBtn", "添加目标", 0, -80.f, {200.f, 52.f});
  Node& targets = right.AddChild("TargetParent");
  targets.SetAnchoredPosition({0, -150.f});
  TargetParent = targets;

  Node& toast = ui::Panel(tool, "ImageToast", 0, 0, {760.f, 640.f}, {0.1f, 0.12f, 0.15f, 0.98f});
  ImageToast = toast;
  // Holds the summary that OnBtnSaveClick writes, and also each message from Refuse, which other
  // save commands read back from here to show as a toast.
  TextToastTitle = ui::Label(toast, "", 0, 170.f, {700.f, 280.f}, 24.f);
  InputFieldLevel = ui::Field(toast, "InputFieldLevel", 0, -120.f, {500.f, 52.f});
  BtnSaveSure = ui::Btn(toast, "BtnSaveSure", "确定", -120.f, -270.f, {200.f, 56.f}, ui::kGreen);
  BtnSaveCancel = ui::Btn(toast, "BtnSaveCancel", "取消", 120.f, -270.f, {200.f, 56.f}, ui::kRed);

  Node& chooser = ui::Panel(tool, "FileChooser", 0, 0, {900.f, 900.f}, {0.1f, 0.12f, 0.15f, 0.98f});
  FileChooser = chooser;
  // Stays hidden until ListChooser has filled it.
  chooser.SetActive(false);
}

}  // namespace tools
