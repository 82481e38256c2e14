#pragma once
// The layout generator tool: generator versions that build symmetric stacked
// layouts and write them as level files (or, for the current version, as
// stack-height grids), and the filter, classification and preview runs over
// folders of levels. Each version is a ToolRun that the window or the
// command line drives; the tool itself keeps the settings and the next id.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "tools/base/create_level_ui_base.h"
#include "tools/base/tool_run.h"

namespace tools {

enum class RemoveType { NONE = 0, LR = 1, TB = 2, TBLR = 3, CENTER = 4 };
enum class CopyType { TopHalf = 0, BottomHalf = 1, Parallel = 2, Null = 3 };
enum class Direction { LeftTop = 0, RightTop = 1, LeftBottom = 2, RightBottom = 3, Left = 4, Right = 5 };
enum class Shape {
  Triangle1 = 0,
  Triangle2,
  Triangle3,
  Rectangle,
  Cross,
  Diamond1,
  Diamond2,
  Diamond3,
  View1,
  View2,
  View3,
  View4,
  View5,
  View6,
  View7,
  View8,
  View9,
  View10
};
enum class RandomPositionRange { Random = 0, Front = 1, Middle = 2, Behind = 3 };

// The current version's output: a stack-height grid with its budget.
struct V9LevelData {
  int32_t Id = 0;
  int32_t AllCount = 0;
  int32_t TileValueSize = 0;
  int32_t Step = 0;
  std::vector<std::vector<int32_t>> TilesConfigList;
  void Describe(json::Fields& f);
};

struct BaseGrid {
  Layout tiles;
  int rows = 0;
  int columns = 0;
};

class LevelTest3 : public CreateLevelUIBase {
 public:
  static constexpr int w = 2;
  static constexpr int h = 2;

  // Level-sequence and tile-rule records of the generator's settings files.
  struct LevelS {
    std::vector<std::string> levelSequence;
  };
  struct SpecialRule {
    std::vector<std::string> specialCards;
  };
  enum class CardType { None = 0, NomalCard = 1, SpecialCard = 2, WallCard = 3, SandCard = 4 };
  struct ToolCardRule {
    CardType cardType = CardType::None;
    std::vector<std::string> toolCards;
  };
  enum class BaseType { NORMAL = 0, STAGGERED1 = 1, STAGGERED2 = 2, DIAMOND = 3 };

  LevelTest3(ToolFolders folders, uint64_t seed) : CreateLevelUIBase(std::move(folders), seed) {}

  int levelId = 2000;
  std::vector<RandomPositionRange> RandomPositionRanges{
      RandomPositionRange::Front, RandomPositionRange::Behind, RandomPositionRange::Middle,
      RandomPositionRange::Random};
  int size = 500;
  int LayoutSize = 500;
  int _imageMaxCount = 500;
  // Where the tiling version writes its bottom views.
  std::filesystem::path NewBottomPath;

  // --- shared (this file's .cpp) ---
  Layout& RemoveItems(RemoveType kind, Layout& layout, int lowest, int bound);
  static std::string GetKeyByQuadrant(int quadrant, int x, int y);
  static int Quadrant(int x, int y);
  static int GetGroupValue(const Layout& layout);
  bool CheckCountProper(const Layout& layout, int layerCount, bool even) const;
  int GetCutOffType(bool wanted, int columns, int rows);
  // (row split, column split); -1 where there is none.
  static std::pair<int, int> GetCutOffIndex(int kind, int columns, int rows);
  Layout Grid(int columns, int rows, bool wanted);
  RemoveType DrawKind(const std::vector<RemoveType>& kinds);

  // --- the current version ---
  BaseGrid GetBaseListV9(RemoveType kind, bool split);
  void AddHighLevelV9(Layout& layout);
  bool SaveGameLevelV9(GameLevel& level, int fill, int rows, int columns);
  std::pair<std::string, int> GetNewLevelXmlData(GameLevel& level, int rows, int columns);
  std::unique_ptr<ToolRun> V9();

  // --- earlier versions and stacking ---
  std::optional<Layout> GetBaseListV1(RemoveType kind, bool split);
  std::optional<Layout> GetBaseListV2(RemoveType kind, bool sameKind);
  std::optional<Layout> GetBaseListV3(RemoveType kind);
  static bool CheckBaseViewProper(const Layout& layout, double share);
  static int GetExposedCardCount(const Layout& layout);
  void CloneCard(Layout& layout, Layout& seed, CopyType copy, bool left, int width, int height);
  static std::optional<Pos> OffsetPositionHeight(Direction d, const Pos& p, int width, int height);
  void AddHighLevel(Layout& layout);
  void AddHighLevelV2(Layout& layout, RemoveType kind, bool pyramid);
  void AddHighLevelV1(Layout& layout, int& startLayer, RemoveType kind, bool pyramid);
  void AddHighLevelV3(Layout& layout, RemoveType kind);
  static Layout CloneGroup(const Layout& tiles, int layer);
  static Layout GetRTList(const Layout& tiles, int kind, int layer);
  static Layout GetRescueList(const Layout& tiles, int kind, int layer);
  // The views of the "Bottom" sub-folder; none, with the reason in `why`,
  // when the folder is missing or one of its files can't be read.
  std::optional<std::vector<GameLevel>> GetBottomView(std::string& why);
  std::unique_ptr<ToolRun> V1();
  std::unique_ptr<ToolRun> V2();
  std::unique_ptr<ToolRun> V3();
  std::unique_ptr<ToolRun> V6();

  // --- shapes and templates ---
  static Layout CreateView(Shape shape, int px, int py, int count, int xCount, int yCount);
  std::pair<int, int> GetRandomPosition(const Layout& layout, RandomPositionRange range);
  std::optional<Layout> CreateLevelView();
  std::optional<GameLevel> CreateGameLevelNewV4(int id);
  std::vector<GameLevel> GetBaseView(const std::string& setName, bool rightHalf);
  std::optional<Layout> CreateLevelView5(const std::vector<GameLevel>& pieces,
                                         const std::vector<GameLevel>& middle,
                                         const std::vector<GameLevel>& must, bool addMiddle, bool addMust);
  static Layout AddView(const Layout& tiles, int x, int y);
  std::unique_ptr<ToolRun> V4();
  std::unique_ptr<ToolRun> V5();

  // --- tiling ---
  std::unique_ptr<ToolRun> CreateLevelIEnumerator();
  std::unique_ptr<ToolRun> CreateLevelV8(std::vector<GameLevel> templates);

  // --- filter, classification, previews ---
  std::unique_ptr<ToolRun> V7();
  std::unique_ptr<ToolRun> Classification();
  std::unique_ptr<ToolRun> CaptureTask();
  static bool CheckLayoutSizeProper(const Layout& layout, int max, int min);
  static bool IsVacate(const GameLevel& level);
  void DeleteAllImage();

  // A version's run by its button number (1 to 9); none for an unknown one.
  std::unique_ptr<ToolRun> StartVersion(int version);
  // The status hook the runs report their start and end through.
  std::function<void(const std::string&)> ShowLog = [](const std::string&) {};
};

}  // namespace tools
