#include "journeys/level_play.h"

#include <algorithm>

namespace journey {

Point TapOf(const json::Value& item) {
  const json::Array& tap = *item.Find("tap")->AsArray();
  return {static_cast<int>(*tap[0].AsInt()), static_cast<int>(*tap[1].AsInt())};
}

void Tap(DriverClient& drive, Point p) {
  drive.Send("tap " + std::to_string(p.first) + " " + std::to_string(p.second));
}

bool TapItem(DriverClient& drive, const std::string& textOrPath) {
  auto tap = FindTap(drive.Send("screen"), textOrPath);
  if (tap) Tap(drive, *tap);
  return tap.has_value();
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

// Pairs equal faces until the board is empty or the level is over; a guide
// that holds the board back gets its own control tapped.
std::string PlayLevel(DriverClient& drive) {
  int stale = 0;
  for (int step = 0; step < 300; ++step) {
    json::Value board = drive.Send("board");
    if (State(board) == "GameOver" || board.Find("tiles")->AsArray()->empty()) return State(board);
    size_t count = board.Find("tiles")->AsArray()->size();
    auto faces = FreeByFace(board);
    auto pair = std::find_if(faces.begin(), faces.end(), [](auto& f) { return f.second.size() >= 2; });
    if (pair != faces.end() && stale < 2) {
      Tap(drive, pair->second[0]);
      Tap(drive, pair->second[1]);
    } else if (auto target = GuideTarget(drive.Send("screen"))) {
      Tap(drive, *target);
      stale = 0;
    } else if (!faces.empty()) {
      Tap(drive, faces.begin()->second.front());
    }
    drive.Send("wait 0.7");
    json::Value after = drive.Send("board");
    stale = after.Find("tiles")->AsArray()->size() == count ? stale + 1 : 0;
  }
  return "Stuck";
}

// From a win or the home screen to the next level's first move.
bool NextLevel(DriverClient& drive) {
  for (int i = 0; i < 12; ++i) {
    json::Value screen = drive.Send("screen");
    if (*screen.Find("scene")->AsString() == "GameScene" && screen.Find("dialogs")->AsArray()->empty()) {
      json::Value board = drive.Send("board", true);
      if (board.Find("ok")->AsBool().value_or(false) && State(board) == "Start" &&
          !board.Find("tiles")->AsArray()->empty())
        return true;
    }
    bool tapped = false;
    for (const char* control : {"Play", "Continue", "No, thanks", "BtnClose", "BgBtn", "BtnGame"})
      if ((tapped = TapItem(drive, control))) break;
    // A booster's guide on the start dialog leaves only its own control live.
    if (auto target = GuideTarget(screen); !tapped && target) Tap(drive, *target);
    drive.Send("wait 3");
  }
  return false;
}

}  // namespace journey
