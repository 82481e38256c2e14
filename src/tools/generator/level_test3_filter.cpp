// Runs over folders of existing levels: the size filter, the split by tile
// count, and the preview pictures.
#include <system_error>

#include "engine/core/log.h"
#include "tools/base/tool_files.h"
#include "tools/generator/level_test3.h"
#include "tools/generator/preview_card.h"

namespace tools {

namespace {

// The three size limits are inclusive: a level of 180 tiles that is 16 wide and 7 high is still
// copied, while 181 tiles or a height of 8 rules it out.
constexpr size_t kFilterMaxTiles = 180;
constexpr int kFilterMaxWidth = 16;
constexpr int kFilterMaxHeight = 7;
constexpr int kFilterWaitEvery = 50;
constexpr float kFilterPause = 0.02f;
constexpr size_t kLargeLayout = 120;
constexpr int kClassWaitEvery = 20;
constexpr float kClassPause = 0.01f;
constexpr float kCaptureFirstWait = 0.5f;
constexpr float kCaptureWait = 0.3f;  // 0.1 s to draw, 0.2 s after writing

// Walks the level names of one folder, one a step.
class FolderRun : public ToolRun {
 public:
  // The names are listed once, here, so a file that appears in the folder later is not visited.
  // ListLevelNames gets m_Folder because the parameter has already been moved from; this relies on
  // m_Folder being declared before m_Names.
  FolderRun(LevelTest3& tool, std::string folder, std::string name)
      : m_Tool(tool),
        m_Folder(std::move(folder)),
        m_Name(std::move(name)),
        m_Names(tool.ListLevelNames(m_Folder)) {
    // A folder that isn't there is a mistake to say, not an empty run.
    std::filesystem::path path = m_Folder.empty() ? tool.GetLevelPath() : tool.GetLevelPath() / m_Folder;
    std::error_code ec;
    // With the error code overload a path that can't be examined doesn't throw; it counts as no
    // directory and ends up in m_Failure, which makes each Step return false.
    if (!std::filesystem::is_directory(path, ec))
      m_Failure = fmt::format("there is no folder {}", path.string());
  }

  // Handles one name a call. The wait is cleared first, so Visit or Finish has to set it again for
  // each pause. When Visit sets m_Done itself, this call still returns true and the next one
  // returns false without calling Finish.
  bool Step() override {
    m_Wait = 0.f;
    if (m_Done || !m_Failure.empty()) return false;
    if (m_Next >= m_Names.size()) {
      m_Done = true;
      Finish();
      return false;
    }
    // m_Next moves on before Visit runs, so inside Visit it is the number of files taken so far,
    // this one included: 1 for the first file.
    Visit(m_Names[m_Next++]);
    return true;
  }
  float Wait() const override { return m_Wait; }
  std::string Failure() const override { return m_Failure; }
  std::string Progress() const override {
    if (!m_Failure.empty()) return m_Name + ": " + m_Failure;
    return fmt::format("{}: {}/{} files, {} written", m_Name, m_Next, m_Names.size(), m_Written);
  }

 protected:
  virtual void Visit(const std::string& name) = 0;
  virtual void Finish() = 0;
  LevelTest3& m_Tool;
  std::string m_Folder;
  std::string m_Name;
  std::vector<std::string> m_Names;
  std::string m_Failure;
  size_t m_Next = 0;
  int m_Written = 0;
  float m_Wait = 0.f;
  bool m_Done = false;
};

class FilterRun : public FolderRun {
 public:
  explicit FilterRun(LevelTest3& tool) : FolderRun(tool, "Other_120", "V7") {}

 private:
  void Visit(const std::string& name) override {
    std::optional<GameLevel> level = m_Tool.ReadLevel(m_Folder, name);
    if (level) {
      const Layout tiles = level->cardList.value_or(Layout{});
      auto [width, height] = LevelTest3::GetLayoutSize(tiles);
      // UpdateGameLevel stands last in the condition because it writes: it runs just for a level
      // that has passed the three limits, and m_Written rises only when it reports success.
      if (tiles.size() <= kFilterMaxTiles && width <= kFilterMaxWidth && height <= kFilterMaxHeight &&
          m_Tool.UpdateGameLevel(*level, level->fileName.value_or(name), "Filter"))
        ++m_Written;
    }
    // Counts visited files, not written ones, so the pause comes after files 50, 100 and so on
    // even when none of them passed the filter.
    if (m_Next % kFilterWaitEvery == 0) m_Wait = kFilterPause;
  }
  void Finish() override {
    logging::Info("数量:{}", m_Written);
    m_Tool.Refresh();
  }
};

class ClassificationRun : public FolderRun {
 public:
  explicit ClassificationRun(LevelTest3& tool) : FolderRun(tool, "Other", "classification") {}

 private:
  void Visit(const std::string& name) override {
    logging::Info("剩余{}", m_Names.size() - m_Next);
    std::optional<GameLevel> level = m_Tool.ReadLevel(m_Folder, name);
    if (!level) return;
    // Exactly 120 tiles goes to Other_120 and 119 to Other_0_120. A level without a card list
    // counts as small.
    bool large = level->cardList && level->cardList->size() >= kLargeLayout;
    // A result other than Written leaves both counters and the wait alone, so the totals logged by
    // Finish cover just the levels that were saved.
    if (m_Tool.SaveGameLevel(*level, 7, large ? "Other_120" : "Other_0_120") != SaveResult::Written) return;
    (large ? m_Large : m_Small) += 1;
    // The old value is tested before it is raised, so the pause follows the 1st, 21st and 41st
    // level written.
    if (m_Written++ % kClassWaitEvery == 0) m_Wait = kClassPause;
  }
  void Finish() override {
    logging::Info(">120的布局: {} <120的布局: {}", m_Large, m_Small);
    m_Wait = 0.5f;
    m_Tool.Refresh();
  }
  int m_Large = 0;
  int m_Small = 0;
};

class CaptureRun : public FolderRun {
 public:
  // The empty folder name makes the run walk the level path itself instead of a folder below it.
  explicit CaptureRun(LevelTest3& tool) : FolderRun(tool, "", "capture") { m_Wait = kCaptureFirstWait; }

 private:
  void Visit(const std::string& name) override {
    std::filesystem::path image = m_Tool.GetImagePath() / (name + ".png");
    std::error_code ec;
    // A level that already has a picture costs neither a pause nor a place in the maximum, so
    // starting the run again carries on with the levels that still lack one.
    if (std::filesystem::exists(image, ec)) return;
    std::optional<GameLevel> level = m_Tool.GetLevel(name);
    if (!level || !level->cardList) {
      logging::Warn("不能读取 {}", name);
      return;
    }
    PreviewBoard board = CreatePreview(*level->cardList, level->groupCount, m_Tool.LayoutSize);
    gfx::RgbaImage picture = PaintPreview(board, m_Tool.size);
    std::filesystem::create_directories(m_Tool.GetImagePath(), ec);
    if (!gfx::WritePng(image.string(), picture)) {
      logging::Error("不能写入 {}", image.string());
      // A failed write ends the run instead of trying the remaining levels. Step returns false at
      // its next call.
      m_Done = true;
      return;
    }
    m_Wait = kCaptureWait;
    logging::Info("{}", m_Written);
    // The maximum counts pictures written in this run; with a maximum of 3 the third picture ends
    // it. Refresh is called here because Step skips Finish once m_Done is set.
    if (++m_Written >= m_Tool._imageMaxCount) {
      logging::Info("最大次数,还有图片要生成");
      m_Done = true;
      m_Tool.Refresh();
    }
  }
  void Finish() override { m_Tool.Refresh(); }
};

}  // namespace

// Empties the output folder and its previews before the run exists, so the deletion happens at the
// call and not at the first Step. The source folder Other_120 is listed afterwards, by the
// constructor.
std::unique_ptr<ToolRun> LevelTest3::V7() {
  DeleteAllFile("Filter");
  DeletePreViewFile("Filter");
  return std::make_unique<FilterRun>(*this);
}

std::unique_ptr<ToolRun> LevelTest3::Classification() { return std::make_unique<ClassificationRun>(*this); }

std::unique_ptr<ToolRun> LevelTest3::CaptureTask() { return std::make_unique<CaptureRun>(*this); }

// The upper limit comes before the lower one in the parameters, and both are inclusive. Besides
// the count, the layout has to be 6 or 7 high and 11 to 13 wide.
bool LevelTest3::CheckLayoutSizeProper(const Layout& layout, int max, int min) {
  int n = static_cast<int>(layout.size());
  auto [width, height] = GetLayoutSize(layout);
  return n >= min && n <= max && (height == 6 || height == 7) && width >= 11 && width <= 13;
}

// True when some layer holds more tiles than the layer right below it. Counts of 10, 4, 6 from the
// bottom give true because 4 < 6; counts of 10, 6, 6 give false. An empty layer under a filled one
// counts as 0 and so gives true as well.
bool LevelTest3::IsVacate(const GameLevel& level) {
  std::vector<int> perLayer;
  for (const Pos& p : level.cardList.value_or(Layout{})) {
    // A negative layer would turn into a huge index after the cast to size_t, so such tiles are
    // left out of the count.
    if (L(p) < 0) continue;
    if (static_cast<size_t>(L(p)) >= perLayer.size()) perLayer.resize(static_cast<size_t>(L(p)) + 1, 0);
    ++perLayer[static_cast<size_t>(L(p))];
  }
  // The decrement happens after the test, so the body sees the top layer down to layer 1 and layer
  // - 1 stays valid. With no layers or just one, the body never runs.
  for (size_t layer = perLayer.size(); layer-- > 1;)
    if (perLayer[layer - 1] < perLayer[layer]) return true;
  return false;
}

void LevelTest3::DeleteAllImage() { DeletePreViewFile(); }

}  // namespace tools
