// A first start with every outside service silent or failing: the game
// still boots into the first level, and the level can be won by taps.
#include <gtest/gtest.h>

#include <map>

#include "journeys/driver_client.h"

namespace {

std::optional<std::pair<int, int>> TapOf(const json::Value& screen, const std::string& pathEnd) {
  for (const json::Value& item : *screen.Find("items")->AsArray()) {
    const std::string& path = *item.Find("path")->AsString();
    const json::Value* tap = item.Find("tap");
    if (tap && path.ends_with(pathEnd))
      return std::pair{static_cast<int>(*(*tap->AsArray())[0].AsInt()),
                       static_cast<int>(*(*tap->AsArray())[1].AsInt())};
  }
  return std::nullopt;
}

// Taps a pair of free tiles with the same face, or, while the first level's
// guide lets one tile through at a time, that tile.
void TapAPair(DriverClient& drive, const json::Value& board) {
  std::map<int64_t, std::vector<std::string>> byFace;
  std::vector<std::string> any;
  for (const json::Value& tile : *board.Find("tiles")->AsArray()) {
    const json::Value* tap = tile.Find("tap");
    if (!tap || !*tile.Find("free")->AsBool()) continue;
    std::string at =
        std::to_string(*(*tap->AsArray())[0].AsInt()) + " " + std::to_string(*(*tap->AsArray())[1].AsInt());
    byFace[*tile.Find("face")->AsInt()].push_back(at);
    any.push_back(at);
  }
  for (const auto& [face, taps] : byFace)
    if (taps.size() >= 2) {
      drive.Send("tap " + taps[0]);
      drive.Send("tap " + taps[1]);
      return;
    }
  if (!any.empty()) drive.Send("tap " + any[0]);
}

TEST(SilentServicesJourney, EveryServiceSilentOrFailingTheGameBootsAndALevelIsWon) {
  for (const char* how : {"silent", "fail"}) {
    DriverClient drive({});
    for (const char* port : {"analytics", "social", "attribution", "remote", "store", "consent", "mediation",
                             "interstitial", "bidder", "market"})
      drive.Send(std::string("outcome ") + port + " " + how);
    drive.Send("wait 6");
    std::optional<std::pair<int, int>> accept = TapOf(drive.Send("screen"), "ContinueBtn");
    ASSERT_TRUE(accept) << how << ": the privacy notice shows";
    drive.Send("tap " + std::to_string(accept->first) + " " + std::to_string(accept->second));
    drive.Send("wait 5");
    json::Value board = drive.Send("board");
    ASSERT_EQ(*board.Find("level")->AsInt(), 1) << how;
    for (int round = 0; round < 80; ++round) {
      board = drive.Send("board", /*mayFail=*/true);
      if (!*board.Find("ok")->AsBool() || *board.Find("state")->AsString() == "GameOver") break;
      TapAPair(drive, board);
      drive.Send("wait 1");
    }
    drive.Send("wait 5");
    const json::Value prefs = drive.Send("prefs");
    const json::Value* level = prefs.Find("prefs")->Find("CurrentMaxLevel");
    ASSERT_NE(level, nullptr) << how;
    // Stored as text or as an integer, it reads 2 once the first level is won.
    EXPECT_TRUE(level->Dump() == "2" || level->Dump() == "\"2\"") << how << " " << level->Dump();
    json::Value stats = drive.Send("stats");
    EXPECT_TRUE(stats.Find("errors")->AsArray()->empty()) << how << " " << stats.Dump();
  }
}

}  // namespace
