// Every shipped level's board, fitted as the level screen fits it, lies
// wholly between the top bar and the power-up tray, at the screen shapes the
// game meets, with and without a banner.
#include "levelplay/level_bars.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/model/level_data.h"
#include "board/model/level_validator.h"

namespace {

using CardConstant::Box;

struct Shape {
  const char* name;
  glm::vec2 pixels;
};
constexpr Shape kShapes[] = {{"540x960", {540, 960}}, {"540x1200", {540, 1200}}, {"600x960", {600, 960}}};

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LevelBarsTest, EveryShippedBoardFitsBetweenTheBars) {
  std::filesystem::path dir = std::filesystem::path(LUMBREL_SOURCE_ASSETS) / "Levels" / "Release";
  int levels = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::vector<LevelFault> faults;
    std::optional<GameLevel> level = LevelValidator::Read(Read(entry.path()), entry.path().string(), faults);
    ASSERT_TRUE(level && faults.empty()) << entry.path();
    LevelData board(std::make_shared<const GameLevel>(*level), level->difficulty);
    board.CreateNewLayout(nullptr);
    // The seats' extent and what their tiles draw, as the board view has them.
    glm::vec2 low(1e9f), high(-1e9f);
    Box drawn{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (Vector3Int pos : board.ShowPosList()) {
      glm::vec2 at(CardConstant::GetCardPos(pos));
      Box tile = CardConstant::TileBox(board.Card(pos)->Size());
      low = glm::min(low, at), high = glm::max(high, at);
      drawn.Add({tile.min + at, tile.max + at});
    }
    ASSERT_LT(low.x, high.x + 1.f) << entry.path();
    ++levels;
    for (const Shape& shape : kShapes)
      for (bool banner : {false, true}) {
        glm::vec2 canvas(1080.f, 1080.f * shape.pixels.y / shape.pixels.x);
        CardConstant::SetScreenAspect(canvas.x / canvas.y);
        Box area = level_bars::PlayArea(canvas, banner);
        CardConstant::Fit fit = CardConstant::FitBoard(low.x, low.y, high.x, high.y, banner, drawn, area);
        Box box = CardConstant::Fitted(fit, drawn);
        // A thousandth of a unit of rounding is allowed.
        Box slack{area.min - 1e-3f, area.max + 1e-3f};
        EXPECT_TRUE(slack.Contains(box))
            << entry.path().filename() << " at " << shape.name << (banner ? " with a banner" : "")
            << ": board " << box.min.x << "," << box.min.y << " to " << box.max.x << "," << box.max.y;
        EXPECT_LE(fit.scale, 0.7f + 1e-6f);
      }
  }
  EXPECT_GT(levels, 2000);
}

}  // namespace
