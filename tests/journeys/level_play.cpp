#include "journeys/level_play.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace journey {

namespace {

constexpr int kSteps = 500;
constexpr int kNodeBudget = 40000;
constexpr int kDialogSteps = 40;
constexpr int kVideoTries = 3;
// Long enough for a pair's flight and the board's update after it.
constexpr double kMoveWait = 0.7;
// The level's own power-ups, by their button: the shuffle first, then the
// flashlight and the hint, which a stuck player reaches for.
const std::vector<std::string> kPowerUps = {"Prop102", "Prop104", "Prop100"};
// Free offers first, then the way on; paid offers are declined.
const std::vector<std::string> kTake = {"VideoBtn", "Claim", "Collect",    "Continue", "OK",
                                        "Play",     "BgBtn", "No, thanks", "BtnClose"};

std::string Scene(const json::Value& screen) { return *screen.Find("scene")->AsString(); }
const json::Array& Dialogs(const json::Value& screen) { return *screen.Find("dialogs")->AsArray(); }
size_t TileCount(const json::Value& board) { return board.Find("tiles")->AsArray()->size(); }
bool Answered(const json::Value& v) { return v.Find("ok") && v.Find("ok")->AsBool().value_or(false); }

// The first live item under a path.
std::optional<Point> FirstLive(const json::Value& screen, const std::string& prefix) {
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (item.Find("tap") && item.Find("path")->AsString()->starts_with(prefix)) return TapOf(item);
  return std::nullopt;
}

// A video or an ad plays over everything until its count ends; closing it
// early forfeits its reward.
bool AdPlaying(const json::Value& screen) {
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (item.Find("path")->AsString()->starts_with("StandInScreen/")) return true;
  return false;
}

// What the player taps on an open dialog: a free offer, the way on, or a
// guide's one control.
std::optional<Point> DialogChoice(const json::Value& screen) {
  const json::Array& dialogs = Dialogs(screen);
  if (dialogs.empty()) return std::nullopt;
  for (const std::string& control : kTake)
    if (auto tap = FindTap(screen, control)) return tap;
  return FirstLive(screen, "UIManager/" + *dialogs[0].AsString() + "/");
}

// A face of the board that changed: a pair left, a layer turned, a tile moved.
std::string Signature(const json::Value& board) {
  std::string out = State(board);
  for (const json::Value& t : *board.Find("tiles")->AsArray())
    out += t.Find("pos")->Dump() + std::to_string(*t.Find("face")->AsInt()) + (t.Find("tap") ? "+" : "-");
  return out;
}

// A tap on any live tile: a stuck guide or a board the plan misreads gets
// moving again, one tile at a time.
std::optional<Point> AnyTile(const json::Value& board, int turn) {
  std::vector<Point> taps;
  for (const json::Value& t : *board.Find("tiles")->AsArray())
    if (t.Find("tap") && *t.Find("free")->AsBool()) taps.push_back(TapOf(t));
  if (taps.empty()) return std::nullopt;
  return taps[static_cast<size_t>(turn) % taps.size()];
}

// One move by the plan; false when the board offers none.
bool PlayPlanned(DriverClient& drive, const json::Value& board) {
  BoardPlanner planner(board);
  std::optional<PlannedMove> move = planner.Next(kNodeBudget);
  if (!move) return false;
  Tap(drive, move->first);
  if (move->kind != PlannedMove::Kind::Pair) return true;
  if (move->second) {
    Tap(drive, *move->second);
    return true;
  }
  json::Value now = drive.Send("board");
  for (const json::Value& t : *now.Find("tiles")->AsArray()) {
    const json::Array& pos = *t.Find("pos")->AsArray();
    Vector3Int p{*pos[0].AsInt(), *pos[1].AsInt(), *pos[2].AsInt()};
    if (p == move->secondPos && t.Find("tap")) Tap(drive, TapOf(t));
  }
  return true;
}

// A power-up from the level's bar, when one answers.
bool UsePowerUp(DriverClient& drive, const json::Value& screen) {
  for (const std::string& name : kPowerUps)
    if (auto tap = FindTap(screen, name)) {
      Tap(drive, *tap);
      return true;
    }
  return false;
}

}  // namespace

Point TapOf(const json::Value& item) {
  const json::Array& tap = *item.Find("tap")->AsArray();
  return {static_cast<int>(*tap[0].AsInt()), static_cast<int>(*tap[1].AsInt())};
}

std::vector<ScreenItem> ScreenItems(const json::Value& screen, const std::string& under) {
  std::vector<ScreenItem> out;
  for (const json::Value& v : *screen.Find("items")->AsArray()) {
    ScreenItem item;
    item.path = *v.Find("path")->AsString();
    if (item.path.find(under) == std::string::npos) continue;
    if (const json::Value* text = v.Find("text"); text && text->AsString()) item.text = *text->AsString();
    const json::Array& rect = *v.Find("rect")->AsArray();
    item.x = static_cast<int>(*rect[0].AsInt()), item.y = static_cast<int>(*rect[1].AsInt());
    item.w = static_cast<int>(*rect[2].AsInt()), item.h = static_cast<int>(*rect[3].AsInt());
    if (v.Find("tap")) item.tap = TapOf(v);
    out.push_back(std::move(item));
  }
  return out;
}

std::string TextAt(const json::Value& screen, const std::string& pathEnd) {
  for (const json::Value& item : *screen.Find("items")->AsArray()) {
    const json::Value* text = item.Find("text");
    if (text && item.Find("path")->AsString()->ends_with(pathEnd)) return *text->AsString();
  }
  return {};
}

int64_t CountShown(const std::string& text) {
  // The first group holds one to three digits, every later group three.
  int64_t count = 0;
  size_t group = 0;
  bool first = true;
  for (char c : text + ',') {
    if (c == ',') {
      if (group == 0 || group > 3 || (!first && group != 3)) return -1;
      first = false;
      group = 0;
    } else if (c >= '0' && c <= '9') {
      count = count * 10 + (c - '0');
      ++group;
    } else {
      return -1;
    }
  }
  return count;
}

std::string TopDialog(DriverClient& drive) {
  json::Value screen = drive.Send("screen");
  const json::Array& dialogs = Dialogs(screen);
  return dialogs.empty() ? "" : *dialogs[0].AsString();
}

void Tap(DriverClient& drive, Point p) {
  drive.Send("tap " + std::to_string(p.first) + " " + std::to_string(p.second));
}

bool TapItem(DriverClient& drive, const std::string& textOrPath) {
  auto tap = FindTap(drive.Send("screen"), textOrPath);
  if (tap) Tap(drive, *tap);
  return tap.has_value();
}

bool TapTodayInCalendar(DriverClient& drive) {
  json::Value prefs = drive.Send("prefs");
  const json::Value* days = prefs.Find("prefs")->Find("DailySignInDays");
  int64_t today = days ? days->AsInt().value_or(0) : 0;
  return TapItem(drive, "PanelPopDailyReward/Content/Body/Day" + std::to_string(today + 1));
}

void ReturningPlayerUpTo(DriverClient& drive, int maxLevel) {
  drive.Send("set AppFirstOpen2 \"638717616000000000\"");
  drive.Send("set dorv_privacy_policy_shown 1");
  drive.Send("set CurrentMaxLevel " + std::to_string(maxLevel));
}

void ReturningPlayerAt(DriverClient& drive, int level) {
  ReturningPlayerUpTo(drive, level);
  drive.Send("set CurrentLevel " + std::to_string(level));
}

bool StartLevelFromHome(DriverClient& drive) {
  drive.Send("wait 3");
  if (!TapItem(drive, "/BtnGame")) return false;
  drive.Send("wait 2");
  if (!TapItem(drive, "/BtnPlay")) return false;
  // The level-start dialog closes and the board deals in.
  drive.Send("wait 8");
  return true;
}

std::optional<gfx::RgbaImage> TakeShot(DriverClient& drive) {
  std::filesystem::path picture =
      std::filesystem::temp_directory_path() / ("lumbrel-shot-" + std::to_string(getpid()) + ".png");
  drive.Send("shot " + picture.string());
  std::optional<gfx::RgbaImage> shot = gfx::ReadPng(picture.string());
  std::filesystem::remove(picture);
  return shot;
}

std::string State(const json::Value& board) { return *board.Find("state")->AsString(); }

// A level is won when every goal is met; a cleared board is not needed.
bool GoalsMet(const json::Value& board) {
  for (const json::Value& goal : *board.Find("goals")->AsArray())
    if (*goal.Find("count")->AsInt() > 0) return false;
  return true;
}

// Free tiles that a tap reaches, by what they pair with: their face, or
// their kind for the moving goal, which pairs with its own kind only.
std::map<int64_t, std::vector<Point>> FreeByFace(const json::Value& board) {
  constexpr int64_t kMovingGoal = -1;
  std::map<int64_t, std::vector<Point>> faces;
  for (const json::Value& tile : *board.Find("tiles")->AsArray()) {
    if (!tile.Find("tap") || !*tile.Find("free")->AsBool()) continue;
    bool moving = *tile.Find("kind")->AsString() == "MoveTarget";
    faces[moving ? kMovingGoal : *tile.Find("face")->AsInt()].push_back(TapOf(tile));
  }
  return faces;
}

// The one control a guide leaves live, other than the menu button.
std::optional<Point> GuideTarget(const json::Value& screen) {
  std::vector<Point> live;
  for (const json::Value& item : *screen.Find("items")->AsArray())
    if (item.Find("tap") && !item.Find("path")->AsString()->ends_with("MenuBtn")) live.push_back(TapOf(item));
  if (live.empty() || live.size() > 2) return std::nullopt;
  return live.front();
}

// Plays by the plan until the level is over. A loss that offers a free
// revive takes it and plays on; a guide that holds the board back gets its
// own control; a board with no move gets a power-up.
std::string PlayLevel(DriverClient& drive, LevelTally* tally) {
  LevelTally local;
  LevelTally& count = tally ? *tally : local;
  int stale = 0;
  int videos = 0;
  for (int step = 0; step < kSteps; ++step) {
    json::Value board = drive.Send("board", true);
    if (!Answered(board)) return "Left";
    bool over = State(board) == "GameOver";
    if (over && GoalsMet(board)) return "GameOver";
    // The last pair leaves, or the last goal flies to its bar, a moment
    // before the level is over.
    if (TileCount(board) == 0 || (!board.Find("goals")->AsArray()->empty() && GoalsMet(board))) {
      drive.Send("wait 1.5");
      continue;
    }
    json::Value screen = drive.Send("screen");
    if (AdPlaying(screen)) {
      drive.Send("wait 1.5");
      continue;
    }
    if (!Dialogs(screen).empty() || over) {
      // A loss waits for its dialog; a revive puts the level back to play.
      std::optional<Point> choice = DialogChoice(screen);
      bool video = choice && FindTap(screen, "VideoBtn") == choice;
      // A video that doesn't come after a few tries is given up.
      if (video && ++videos > kVideoTries) choice = FindTap(screen, "BtnClose");
      if (over && !choice) {
        if (++stale > 8) return "GameOver";
      } else if (choice) {
        count.revives += video;
        Tap(drive, *choice);
        // Declining the revive ends the level: the retry dialog follows.
        if (over && FindTap(screen, "BtnClose") == choice) return "GameOver";
      }
      drive.Send("wait 1.5");
      continue;
    }
    std::string before = Signature(board);
    bool powerUp = false;
    if (stale < 2 && PlayPlanned(drive, board)) {
      ++count.moves;
    } else if (auto target = GuideTarget(screen)) {
      Tap(drive, *target);
    } else if (stale == 0) {
      // Tiles on their way in or out take no taps: a moment may be all it needs.
    } else if (stale < 4) {
      powerUp = UsePowerUp(drive, screen);
    } else if (auto tile = AnyTile(board, stale)) {
      Tap(drive, *tile);
    }
    drive.Send("wait " + std::to_string(kMoveWait));
    json::Value after = drive.Send("board", true);
    if (!Answered(after)) return "Left";
    stale = Signature(after) == before ? stale + 1 : 0;
    // A power-up counts when it changed the board; one out of stock opens its shop.
    count.powerUps += powerUp && stale == 0;
    if (stale > 12) return "Stuck";
  }
  return "Stuck";
}

// From a level's end, through whatever the game offers, to the next move.
bool NextLevel(DriverClient& drive, std::vector<json::Value>* homeStats) {
  bool sawHome = false;
  for (int i = 0; i < kDialogSteps; ++i) {
    json::Value screen = drive.Send("screen");
    if (AdPlaying(screen)) {
      drive.Send("wait 1.5");
      continue;
    }
    bool home = Scene(screen) == "MainScene";
    if (Scene(screen) == "GameScene" && Dialogs(screen).empty()) {
      json::Value board = drive.Send("board", true);
      if (Answered(board) && State(board) == "Start" && TileCount(board) > 0) return true;
    }
    if (home && Dialogs(screen).empty() && !sawHome) {
      sawHome = true;
      drive.Send("wait 3");
      if (homeStats) homeStats->push_back(drive.Send("stats"));
      continue;
    }
    std::optional<Point> tap = DialogChoice(screen);
    for (const char* way : {"Continue", "BtnGame", "BgBtn"})
      if (!tap && Dialogs(screen).empty()) tap = FindTap(screen, way);
    // A booster's guide on the start dialog leaves only its own control live.
    if (!tap) tap = GuideTarget(screen);
    if (tap) Tap(drive, *tap);
    drive.Send("wait 1.5");
  }
  return false;
}

}  // namespace journey
