// The cheat panel's template: the floating button, and the group of debug
// buttons in three columns with the level pad below.
#include "engine/scene/build_scope.h"
#include "tools/cheat/game_cheat.h"

namespace tools {

namespace {
constexpr glm::vec2 kCell{330.f, 86.f};
constexpr float kTop = 700.f;
constexpr glm::vec4 kCheatColour{0.85f, 0.2f, 0.55f, 1.f};
// Below the home screen's right column and above its bottom row, where no
// entry stands at any screen shape.
constexpr glm::vec2 kCheatButton{440.f, -330.f};
}  // namespace

Node& GameCheat::Build(Node& parent) {
  // The panel wakes once it is wired, whoever builds it.
  BuildScope scope;
  // The component goes on the stretched root, so Show and Hide switch the floating button and the
  // group together, while HideContent reaches just the group.
  Node& root = parent.AddChild("GameCheat");
  root.Stretch();
  GameCheat& cheat = root.Add<GameCheat>();
  cheat.BtnCheat =
      ui::Btn(root, "BtnCheat", "Cheat", kCheatButton.x, kCheatButton.y, {170.f, 80.f}, kCheatColour);
  Node& content = ui::Panel(root, "ContentGroups", 0, 0, {1040.f, 1700.f}, {0.1f, 0.1f, 0.14f, 0.95f});
  cheat.ContentGroups = content;
  struct Entry {
    Ref<Button>* field;
    const char* name;
    const char* label;
    Ref<Text>* text;
  };
  // Each row ties a button field to its node name and label. The rows with a blank label also pass
  // a Text field, through which the caption can be written at run time; the rows with nullptr keep
  // the label given here.
  const Entry entries[] = {
      {&cheat.BtnClose, "BtnClose", "关闭", nullptr},
      {&cheat.BtnAddCoin, "BtnAddCoin", "金币 +10000", nullptr},
      {&cheat.BtnAddCoin2, "BtnAddCoin2", "金币 -100", nullptr},
      {&cheat.BtnAddLife, "BtnAddLife", "体力 +1", nullptr},
      {&cheat.BtnReduceLife, "BtnReduceLife", "体力 -1", nullptr},
      {&cheat.BtnAddExtraLife, "BtnAddExtraLife", "体力上限 +1", nullptr},
      {&cheat.BtnAddLifeTime, "BtnAddLifeTime", "无限体力 30分", nullptr},
      {&cheat.BtnNextLevel, "BtnNextLevel", "下一关", nullptr},
      {&cheat.BtnNextLevel10, "BtnNextLevel10", "后10关", nullptr},
      {&cheat.BtnOpenGameDebug, "BtnOpenGameDebug", "", &cheat.GameDebugText},
      {&cheat.BtnPlayMethodTest, "BtnPlayMethodTest", "", &cheat.PlayMethodTestText},
      {&cheat.BtnAddGameProp, "BtnAddGameProp", "道具 +10", nullptr},
      {&cheat.BtnOpenBLevel, "BtnOpenBLevel", "", &cheat.BLevelText},
      {&cheat.VibrateButton, "VibrateButton", "", &cheat.VibrateText},
      {&cheat.BtnClearFishData, "BtnClearFishData", "清除鱼数据", nullptr},
      {&cheat.m_BtnShowFishLog, "m_BtnShowFishLog", "", &cheat.m_ShowFishLogText},
      {&cheat.m_BtnClearFishGuide, "m_BtnClearFishGuide", "清除鱼引导", nullptr},
      {&cheat.m_BtnDebugFishTime, "m_BtnDebugFishTime", "", &cheat.m_DebugFishTimeText},
      {&cheat.m_BtnAddDailyTime, "m_BtnAddDailyTime", "签到 +1天", nullptr},
      {&cheat.m_BtnMediationDebuger, "m_BtnMediationDebuger", "广告调试", nullptr},
  };
  // Fills three columns from left to right, then the next row down. Entry 4 has column 1 and row
  // 1, so it stands at x = 0, y = 700 - 86 = 614. The twenty entries end in row 6 at y = 184. Row
  // 9 would still clear the level field, whose top edge is at -140, but row 10 at y = -160 would
  // overlap it.
  for (size_t i = 0; i < std::size(entries); ++i) {
    float x = (static_cast<float>(i % 3) - 1.f) * kCell.x;
    float y = kTop - kCell.y * static_cast<float>(i / 3);
    Button& b = ui::Btn(content, entries[i].name, entries[i].label, x, y, kCell - glm::vec2(14.f));
    *entries[i].field = b;
    // Relies on ui::Btn giving the button a child named "Label" that holds a Text. The result is
    // used unchecked, so renaming that child breaks the build of the panel.
    if (entries[i].text) *entries[i].text = *b.GetNode().Find("Label")->Get<Text>();
  }
  cheat.LevelInputField = ui::Field(content, "LevelInputField", -120.f, -180.f, {500.f, 80.f});
  cheat.BtnGoLevel = ui::Btn(content, "BtnGoLevel", "去关卡", 360.f, -180.f, {220.f, 80.f}, ui::kGreen);
  return root;
}

}  // namespace tools
