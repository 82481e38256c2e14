#pragma once
// Playing a level by taps through the driver, shared by the journeys: a
// player that reads the board, plans over all of it, takes what the level
// offers on the way (a free revive, a power-up), and finds its way from a
// level's end through the dialogs between levels to the next first move.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/png_file.h"
#include "journeys/board_planner.h"
#include "journeys/driver_client.h"

namespace journey {

Point TapOf(const json::Value& item);

// One visible text or button of a `screen` answer, with its rectangle.
struct ScreenItem {
  std::string path, text;
  int x = 0, y = 0, w = 0, h = 0;
  std::optional<Point> tap;
  int cx() const { return x + w / 2; }
  int cy() const { return y + h / 2; }
};
// The items of a `screen` answer whose path holds `under` (every item for "").
std::vector<ScreenItem> ScreenItems(const json::Value& screen, const std::string& under = "");
// The text of the first item with a text whose path ends so; "" when none.
std::string TextAt(const json::Value& screen, const std::string& pathEnd);
// The number a counter's text shows, its thousands grouped ("1,040" is 1040);
// -1 when the text is no count as the counters write it.
int64_t CountShown(const std::string& text);
// The dialog on top; "" when none is open.
std::string TopDialog(DriverClient& drive);
void Tap(DriverClient& drive, Point p);
bool TapItem(DriverClient& drive, const std::string& textOrPath);
// A player who has opened the game before and seen the privacy notice, and
// has reached `maxLevel`.
void ReturningPlayerUpTo(DriverClient& drive, int maxLevel);
// The same, with `level` the next to play: the one the home screen's Play starts.
void ReturningPlayerAt(DriverClient& drive, int level);
// From the home screen through the level-start dialog to the dealt board;
// false when a button on the way can't be tapped.
bool StartLevelFromHome(DriverClient& drive);
// The frame as the driver draws it now, read back from a picture; nothing
// when the picture can't be written or read.
std::optional<gfx::RgbaImage> TakeShot(DriverClient& drive);
// Taps the open calendar's card of the day to claim, as a player claims.
bool TapTodayInCalendar(DriverClient& drive);
std::string State(const json::Value& board);
// Every goal of the board is met.
bool GoalsMet(const json::Value& board);
std::map<int64_t, std::vector<Point>> FreeByFace(const json::Value& board);
std::optional<Point> GuideTarget(const json::Value& screen);

// What a level cost the player on the way to its end.
struct LevelTally {
  int moves = 0;
  int revives = 0;
  int powerUps = 0;
};

// "GameOver" when the level has ended (won, or lost with nothing left to
// take), "Left" when the level scene is gone, "Stuck" else.
std::string PlayLevel(DriverClient& drive, LevelTally* tally = nullptr);
// From a win, a loss or the home screen to the next level's first move.
// Each visit of a quiet home screen adds its `stats` to `homeStats`.
bool NextLevel(DriverClient& drive, std::vector<json::Value>* homeStats = nullptr);

}  // namespace journey
