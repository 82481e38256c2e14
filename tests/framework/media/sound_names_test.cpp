// Every sound effect the sound table names is played somewhere in the game's
// source, by its enumerator or by its name, unless the list below says why
// nothing plays it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "framework/media/sound_config.h"

namespace {

namespace fs = std::filesystem;

// Named in the table and shipped as clips, but no screen, board or dialog of
// the game plays them: the table lists them with the rest, and nothing asks
// for them.
const std::set<std::string> kNeverPlayed = {
    "get_star_in_level",
    "win_streak_new_level_complete",
    "combo_disappear",
    "combo10_acting",
    "combo10_booster_start",
    "card_auto_disappear",
    "firework",
    "reward_coin",
    "card_appear",
    "egg_open",
    "number_appear",
    "progress_complete",
    "progress_increase",
    "egg_pop",
    "egg_shell_crack",
    "cards_dops_down",
    "progress_fish",
    "unlock_fish",
};

// The game's source (the level tools aside), the sound table itself left out.
std::string GameSource() {
  std::string all;
  const fs::path root(LUMBREL_SOURCE_DIR);
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
    if (p.filename() == "sound_config.cpp" || fs::relative(p, root).begin()->string() == "tools") continue;
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    all += text.str();
  }
  return all;
}

TEST(SoundNames, EverySoundEffectIsPlayedOrSaysWhyNot) {
  const std::string source = GameSource();
  for (int i = 0; i < SoundConfig::kSoundEffectCount; ++i) {
    const std::string name(SoundConfig::Name(static_cast<SoundConfig::SoundEffect>(i)));
    ASSERT_FALSE(name.empty()) << i;
    const bool played = source.find("SoundEffect::" + name) != std::string::npos ||
                        source.find('"' + name + '"') != std::string::npos;
    if (kNeverPlayed.count(name))
      EXPECT_FALSE(played) << name << " is played now: take it off the list";
    else
      EXPECT_TRUE(played) << name << " is named but nothing plays it";
  }
}

}  // namespace
