/*
 * Builds the generator window, connects its buttons to the tool and advances the tool's jobs frame
 * by frame. Build creates the tool before the widgets, since their first values come from its
 * settings, and OnStart then attaches the clicks. A version button copies the fields into the
 * settings and hands the new run to Start, which passes it to the Drive routine. Drive steps the
 * run, shows its progress and reloads the newest picture when it ends. Several runs can be active
 * at once, and they share one tool, one settings object with its stop flag, and one progress text.
 */
#include "tools/generator/level_test3_panel.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/log.h"
#include "framework/ui/ui_manager.h"
#include "tools/base/tool_files.h"
#include "tools/editor/panel_level_generator.h"
#include "tools/ranking/level_editor_manager.h"
#include "tools/ranking/panel_rank_level.h"

namespace tools {

namespace {

// The only bound on steps in a frame as long as a job asks for no pause, because Drive looks at
// the clock just after a step that does.
constexpr int kStepsPerFrame = 4000;
// Time a frame gives to a job whose pauses only pace it; the rest is the window's.
constexpr auto kFrameBudget = std::chrono::milliseconds(10);
constexpr glm::vec2 kPreviewSize{500.f, 500.f};

const char* kVersionLabels[] = {"",        "V1 网格", "V2 复制列", "V3 三角", "V4 形状",
                                "V5 模板", "V6 底图", "V7 筛选",   "V8 平铺", "V9 当前"};

}  // namespace

LevelTest3Panel& LevelTest3Panel::Build(Node& parent, const ToolOptions& options) {
  Node& node = parent.AddChild("LevelTest3");
  LevelTest3Panel& panel = node.Add<LevelTest3Panel>();
  panel.m_Tool = std::make_unique<LevelTest3>(ToolFolders{options.levels, options.previews}, options.seed);
  panel.m_Tool->NewBottomPath = options.newBottom;
  ui::Panel(node, "Backdrop", 0, 0, {1920.f, 1080.f}, {0.11f, 0.13f, 0.16f, 1.f});
  ui::Label(node, "关卡生成工具", -560.f, 490.f, {700.f, 60.f}, 40.f);
  ui::Label(node, "关卡文件夹: " + options.levels.string(), -560.f, 440.f, {780.f, 30.f}, 20.f);
  ui::Label(node, "预览文件夹: " + options.previews.string(), -560.f, 410.f, {780.f, 30.f}, 20.f);
  for (int v = 1; v <= 9; ++v) {
    // Five buttons to a row: button 7 gets column (7 - 1) % 5 = 1, so x is -640, and it sits in
    // the second row at y 260.
    float x = -800.f + 160.f * static_cast<float>((v - 1) % 5), y = v <= 5 ? 330.f : 260.f;
    panel.VButtons[static_cast<size_t>(v)] =
        ui::Btn(node, fmt::format("V{}Button", v), kVersionLabels[v], x, y, {150.f, 56.f});
  }
  panel.GenerateButton =
      ui::Btn(node, "GenerateButton", "编辑关卡", -800.f, 170.f, {150.f, 56.f}, ui::kGreen);
  panel.RankButton = ui::Btn(node, "RankButton", "关卡排序", -640.f, 170.f, {150.f, 56.f}, ui::kGreen);
  panel.CreateImageButton = ui::Btn(node, "CreateImageButton", "生成预览图", -480.f, 170.f, {150.f, 56.f});
  panel.StopButton = ui::Btn(node, "StopLoop", "停止", -320.f, 170.f, {150.f, 56.f}, ui::kRed);

  // The number fields and the first two toggles start from the tool's own settings. The two
  // toggles for deleting files start switched off whatever the settings hold.
  const ToolSettings& s = panel.m_Tool->settings;
  auto number = [&node](const char* name, const char* label, float y, int value) {
    return Ref<InputField>(ui::NumberField(node, name, label, -760.f, y, std::to_string(value)));
  };
  panel.CreateCount = number("CreateCount", "数量", 80.f, s.CreateCount);
  panel.FixedCount = number("FixedCount", "固定数", 20.f, s.FixedCount);
  panel.MinCount = number("MinCount", "最少", -40.f, s.MinCount);
  panel.MaxCount = number("MaxCount", "最多", -100.f, s.MaxCount);
  panel.TypeCount = number("TypeCount", "牌种类", -160.f, s.TypeCount);
  panel.Fixed = ui::Check(node, "Fixed", "固定数量", -440.f, 80.f, s.Fixed);
  panel.AddPropsSize = ui::Check(node, "AddPropsSize", "添加道具块", -440.f, 20.f, s.AddPropsSize);
  panel.RemoveAllLevelFile = ui::Check(node, "RemoveAllLevelFile", "先清空关卡", -440.f, -40.f, false);
  panel.RemoveAllPreviewFile = ui::Check(node, "RemoveAllPreviewFile", "先清空预览", -440.f, -100.f, false);
  panel.ProgressText = ui::Label(node, "", -560.f, -330.f, {780.f, 260.f}, 24.f);
  panel.ProgressText->SetAlignment(TextAnchor::UpperLeft);
  panel.ProgressText->GetNode().SetName("ProgressText");

  Node& preview = ui::Panel(node, "PreviewGroup", 450.f, 0, kPreviewSize + glm::vec2(20.f), ui::kDark);
  Node& picture = preview.AddChild("Preview");
  picture.SetSize(kPreviewSize);
  panel.PreviewImage = picture.Add<Image>();
  picture.SetActive(false);
  Node& cell = ui::Panel(preview, "ExploreCell", 0, 0, {8.f, 8.f}, ui::kRed);
  int half = panel.m_Tool->LayoutSize / 2;
  // Subtracting half the preview size turns an offset from the picture's lower left corner into
  // one from its centre. With a LayoutSize of 20, half is 10 and the cell lands at (-232.675,
  // -240).
  cell.SetAnchoredPosition({static_cast<float>(half) + 7.325f - kPreviewSize.x / 2,
                            static_cast<float>(half) - kPreviewSize.y / 2});
  panel.ExploreCell = cell;
  LevelEditorManager::Build(node, options.levels, 450.f, -360.f);
  return panel;
}

void LevelTest3Panel::OnStart() {
  for (int v = 1; v <= 9; ++v)
    VButtons[static_cast<size_t>(v)]->onClick.Add(*this, [this, v] {
      // The settings have to be read before the run is created, because the version methods look
      // at the delete flags while creating it. If a number is rejected, nothing is deleted or
      // started.
      if (ReadSettings()) Start(m_Tool->StartVersion(v));
    });
  GenerateButton->onClick.Add(*this, [] { UIManager::Instance().ShowUI<PanelLevelGenerator>(); });
  RankButton->onClick.Add(*this, [] { UIManager::Instance().ShowUI<PanelRankLevel>(); });
  // Doesn't go through ReadSettings, so a bad number in a field doesn't keep the pictures from
  // being drawn.
  CreateImageButton->onClick.Add(*this, [this] { Start(m_Tool->CaptureTask()); });
  // Only raises a flag in the shared settings. A run that tests it ends at its next step, and
  // Drive then adds the stopped note to the progress text.
  StopButton->onClick.Add(*this, [this] { m_Tool->settings.StopLoop = true; });
  // Runs call Refresh when they finish, so it is set here, before a button can start one.
  m_Tool->Refresh = [this] { ShowLastPreview(); };
}

// Works in two passes over the same table: the first checks every field and the second stores, so
// a bad last field can't leave the earlier numbers half applied. Zero is accepted; a negative
// number or text that isn't a whole number is refused.
bool LevelTest3Panel::ReadSettings() {
  ToolSettings& s = m_Tool->settings;
  struct Number {
    InputField* field;
    const char* label;
    int* setting;
  };
  const Number numbers[] = {{CreateCount.Get(), "数量", &s.CreateCount},
                            {FixedCount.Get(), "固定数", &s.FixedCount},
                            {MinCount.Get(), "最少", &s.MinCount},
                            {MaxCount.Get(), "最多", &s.MaxCount},
                            {TypeCount.Get(), "牌种类", &s.TypeCount}};
  // Every number is checked before any setting changes.
  for (const Number& n : numbers) {
    ui::Whole v = ui::ReadWhole(n.field->Value());
    if (v.value && *v.value >= 0) continue;
    ProgressText->SetText(fmt::format("{}必须是不小于 0 的整数: \"{}\"", n.label, n.field->Value()));
    return false;
  }
  // The optional is read without a test because the first loop has already accepted the same field
  // text.
  for (const Number& n : numbers) *n.setting = *ui::ReadWhole(n.field->Value()).value;
  s.Fixed = Fixed->IsOn();
  s.AddPropsSize = AddPropsSize->IsOn();
  s.RemoveAllLevelFile = RemoveAllLevelFile->IsOn();
  s.RemoveAllPreviewFile = RemoveAllPreviewFile->IsOn();
  // The flag stays raised after a stop; without this reset a new V6 run, for one, would end at its
  // first step.
  s.StopLoop = false;
  return true;
}

void LevelTest3Panel::Start(std::unique_ptr<ToolRun> run) {
  // A version gives no run when it can't start, as V5 does when its template set is empty. The
  // reason has been logged by then.
  if (!run) {
    ProgressText->SetText("没有开始: 请看日志");
    return;
  }
  // Drive takes the pointer by value, so the coroutine keeps the run alive across frames until it
  // finishes.
  StartRoutine(Drive(std::shared_ptr<ToolRun>(std::move(run))));
}

// One coroutine for each started run. m_Running goes up on entry and down after the last step, so
// it is the number of runs still being stepped.
Routine LevelTest3Panel::Drive(std::shared_ptr<ToolRun> run) {
  ++m_Running;
  while (true) {
    bool more = true;
    auto frameStart = std::chrono::steady_clock::now();
    for (int i = 0; i < kStepsPerFrame && more; ++i) {
      more = run->Step();
      if (run->Wait() <= 0.f) continue;
      // A pause that only paces the job is ignored until 10 ms of the frame are used up, and then
      // the job goes on in the next frame. Any other pause leaves the loop at once and is waited
      // out in seconds below.
      if (!run->PausesOnlyPace() || std::chrono::steady_clock::now() - frameStart >= kFrameBudget) break;
    }
    // Set before the loop is left, so the final counts or the failure text stay on screen after
    // the run has ended.
    ProgressText->SetText(run->Stopped() ? run->Progress() + " (已停止)" : run->Progress());
    if (!more) break;
    if (run->Wait() > 0.f && !run->PausesOnlyPace())
      co_await Seconds(run->Wait());
    else
      co_await NextFrame();
  }
  --m_Running;
  ShowLastPreview();
}

void LevelTest3Panel::ShowLastPreview() {
  std::vector<std::filesystem::path> files = ListFiles(m_Tool->GetImagePath());
  std::erase_if(files, [](const auto& f) { return f.extension() != ".png"; });
  if (files.empty()) return;
  // The newest picture is the one with the latest write time. If a time can't be read,
  // last_write_time returns the smallest possible value, so that file sorts as the oldest instead
  // of throwing.
  std::filesystem::path newest =
      *std::max_element(files.begin(), files.end(), [](const auto& a, const auto& b) {
        std::error_code ec;
        return std::filesystem::last_write_time(a, ec) < std::filesystem::last_write_time(b, ec);
      });
  // When the file gives no sprite, the previous picture stays. The image node was created inactive
  // and is switched on with the first sprite that loads.
  if (const gfx::Sprite* sprite = PreviewSprite(newest.string())) {
    PreviewImage->SetSprite(sprite);
    PreviewImage->GetNode().SetActive(true);
  }
}

}  // namespace tools
