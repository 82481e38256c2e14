/*
 * Checks that shifting level numbers moves the files without overwriting any. One table drives the
 * typed offset through a fresh folder per case; a second test sets the offset directly and puts an
 * obstacle in the way. Files are told apart by their content, because after a shift the same name
 * may belong to another file.
 */
#include "tools/ranking/level_renamer.h"

#include <gtest/gtest.h>

#include "tools/base/temp_folder.h"

namespace tools {
namespace {

std::vector<std::string> Names(const TempFolder& dir) {
  std::vector<std::string> names;
  for (const auto& f : ListFiles(dir.Path())) names.push_back(f.filename().string());
  return names;
}

TEST(LevelRenamer, ShiftsWithoutLosingAFile) {
  struct Case {
    std::vector<std::string> files;
    std::string offset;
    std::vector<std::string> after;
  };
  // The neighbouring names are the hard part: with offset 1, level_1 wants the name level_2 still
  // holds. The picture and the notes show that other files keep their names.
  const Case cases[] = {
      {{"level_1.txt", "level_2.txt", "level_3.txt"}, "1", {"level_2.txt", "level_3.txt", "level_4.txt"}},
      {{"level_1.txt", "level_2.txt", "level_3.txt"}, "-1", {"level_0.txt", "level_1.txt", "level_2.txt"}},
      {{"level_0.txt", "level_1.txt"}, "-1", {"level_-1.txt", "level_0.txt"}},
      {{"level_1.txt", "level_7.png", "notes.txt"}, "10", {"level_11.txt", "level_7.png", "notes.txt"}},
      {{"level_1.txt"}, "", {"level_1.txt"}},
      {{"level_1.txt"}, "0", {"level_1.txt"}},
      {{"level_1.txt"}, "two", {"level_1.txt"}},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    for (const std::string& f : c.files) dir.Write(f, f);
    LevelRenamer renamer;
    renamer.folderPath = dir.Path();
    renamer.RenameLevelNameOfFolder(c.offset);
    EXPECT_EQ(Names(dir), c.after) << c.offset;
    // An empty or zero offset leaves the files alone without being an error; only "two" sets
    // lastError.
    EXPECT_EQ(renamer.lastError.empty(), c.offset != "two");
  }
}

TEST(LevelRenamer, AnOccupiedNameIsReportedAndKept) {
  TempFolder dir;
  dir.Write("level_1.txt", "one");
  dir.Write("level_3.txt", "three");
  LevelRenamer renamer;
  renamer.levelChangeNum = 2;
  // level_3 moves to level_5 first, so level_1 can take level_3.
  EXPECT_EQ(renamer.RenameFilesInFolder(dir.Path()), 2);
  EXPECT_EQ(*ReadText(dir / "level_3.txt"), "one");
  // A name taken by something that is not a level file stays taken.
  std::filesystem::create_directories(dir / "level_7.txt");
  renamer.levelChangeNum = 2;
  // 5 -> 7 is refused, so 3 -> 5 finds its name taken as well: both stay.
  EXPECT_EQ(renamer.RenameFilesInFolder(dir.Path()), 0);
  EXPECT_EQ(*ReadText(dir / "level_5.txt"), "three");
  EXPECT_EQ(*ReadText(dir / "level_3.txt"), "one");
  // A prefix before "level_" is allowed, but another extension gives -1.
  EXPECT_EQ(LevelRenamer::MatchLevelId("x_level_12.txt"), 12);
  EXPECT_EQ(LevelRenamer::MatchLevelId("level_12.png"), -1);
}

}  // namespace
}  // namespace tools
