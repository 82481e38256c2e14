#pragma once
// Playing a level by taps through the driver, shared by the journeys: pairs
// of equal free faces until the board is empty, and the way from a win or
// the home screen to the next level's first move.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "journeys/driver_client.h"

namespace journey {

using Point = std::pair<int, int>;

Point TapOf(const json::Value& item);
void Tap(DriverClient& drive, Point p);
bool TapItem(DriverClient& drive, const std::string& textOrPath);
std::string State(const json::Value& board);
// Every goal of the board is met.
bool GoalsMet(const json::Value& board);
std::map<int64_t, std::vector<Point>> FreeByFace(const json::Value& board);
std::optional<Point> GuideTarget(const json::Value& screen);
// "GameOver" when the board is cleared or the level ends; "Stuck" else.
std::string PlayLevel(DriverClient& drive);
bool NextLevel(DriverClient& drive);

}  // namespace journey
