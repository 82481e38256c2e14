// The driver's own words: what outside checks rely on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "journeys/driver_client.h"

namespace {

// Send waits for a line, so a command left without an answer would hang here, not fail an
// expectation.
TEST(DriverProtocol, AnswersEveryLineAndRefusesWhatItCannotDo) {
  DriverClient drive({});
  drive.Send("set Probe 5");
  json::Value prefs = drive.Send("prefs");
  ASSERT_NE(prefs.Find("prefs"), nullptr);
  EXPECT_EQ(prefs.Find("prefs")->Find("Probe")->AsInt(), 5);
  for (const char* bad : {"nope", "wait x", "tap 1", "set K", "set K [1]", "bench 0", "key", "key shift",
                          "text", "text \"open", "drag 1 2 3", "drag 1 2 3 4 -5"})
    EXPECT_EQ(drive.Send(bad, true).Find("ok")->AsBool(), false) << bad;
  // Plain sends after the refusals: they fail the test unless the driver still answers with ok.
  drive.Send("wait 0.5");
  json::Value stats = drive.Send("stats");
  for (const char* field : {"errors", "missing", "nodes", "tweens", "routines", "textureBytes"})
    EXPECT_NE(stats.Find(field), nullptr) << field;
  EXPECT_NE(drive.Send("screen").Find("scene"), nullptr);
}

// `help` lists every command the driver knows, each of them is one it
// answers, and the driver's page describes each.
TEST(DriverProtocol, HelpListsEveryCommandAndThePageDescribesEach) {
  std::ifstream page(std::filesystem::path(LUMBREL_SOURCE_DIR) / "../docs/driver.md");
  ASSERT_TRUE(page) << "docs/driver.md";
  std::stringstream text;
  text << page.rdbuf();
  DriverClient drive({});
  json::Value help = drive.Send("help");
  const json::Value* commands = help.Find("commands");
  ASSERT_NE(commands, nullptr);
  ASSERT_TRUE(commands->AsArray());
  // A floor, not an exact count: new commands pass, a list cut short does not.
  EXPECT_GE(commands->AsArray()->size(), 25u);
  for (const json::Value& command : *commands->AsArray()) {
    std::string usage = *command.Find("usage")->AsString();
    // The verb ends at the first space; a usage without one is taken whole.
    std::string verb = usage.substr(0, usage.find(' '));
    // The page has to hold the usage word for word as a table cell in backquotes, so a usage
    // changed in the driver must change there too.
    EXPECT_NE(text.str().find("| `" + usage + "` |"), std::string::npos) << usage << " is not on the page";
    // Sent without arguments, so many verbs may be refused; only the "unknown command" error
    // counts against them.
    json::Value answer = drive.Send(verb, true);
    const json::Value* error = answer.Find("error");
    if (error) EXPECT_EQ(error->AsString()->find("unknown command"), std::string::npos) << verb;
  }
  json::Value unknown = drive.Send("nope", true);
  EXPECT_NE(unknown.Find("error")->AsString()->find("help"), std::string::npos);
}

TEST(DriverProtocol, TheSameDataFolderIsARestart) {
  DriverClient drive({});
  drive.Send("set Kept \"yes\"");
  drive.Send("wait 0.1");
  // SIGKILL leaves no chance to save on the way out, so the value must already be in the data
  // folder by now.
  drive.Kill();
  drive.Restart();
  EXPECT_EQ(*drive.Send("prefs").Find("prefs")->Find("Kept")->AsString(), "yes");
}

// Every answer is valid UTF-8, whatever bytes a stored value or a command
// held: the bad ones come back as U+FFFD.
TEST(DriverProtocol, AnswersAreValidUtf8WhateverTheBytes) {
  DriverClient drive({});
  drive.Send("set Kept \"yes\"");
  drive.Send("wait 0.1");
  // The child has exited before the test opens its database, and the folder stays until `drive` is
  // destroyed.
  drive.Stop();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((std::filesystem::path(drive.DataDir()) / "save.db").c_str(), &db), SQLITE_OK);
  // \xC3 opens a two-byte sequence that the name ends without completing; \xFF and \xFE never
  // occur in UTF-8.
  ASSERT_EQ(sqlite3_exec(db, "INSERT OR REPLACE INTO prefs VALUES ('Odd\xC3', 'a\xFF\xFEz')", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  drive.Restart();
  json::Value prefs = drive.Send("prefs");
  // EF BF BD is U+FFFD in UTF-8. Names are mended like values, so the entry is looked up under its
  // mended name.
  const json::Value* odd = prefs.Find("prefs")->Find("Odd\xEF\xBF\xBD");
  ASSERT_NE(odd, nullptr);
  // Each bad byte gives its own U+FFFD: two in, two out, with the "a" and "z" around them kept.
  EXPECT_EQ(*odd->AsString(), "a\xEF\xBF\xBD\xEF\xBF\xBDz");
  json::Value refused = drive.Send("no\xFFpe", true);
  EXPECT_EQ(refused.Find("ok")->AsBool(), false);
  // The refusal quotes the command back, so the bad byte that was sent must come back mended as
  // well.
  EXPECT_NE(refused.Find("error")->AsString()->find("no\xEF\xBF\xBDpe"), std::string::npos);
}

}  // namespace
