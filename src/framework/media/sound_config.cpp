/*
 * Gives a sound its clip name: effects are looked up in a table by enum value, while music and
 * voice each have one fixed name whatever value is passed.
 */
#include "framework/media/sound_config.h"

#include <array>

namespace {
// An entry's position is the numeric value of its effect, so a name inserted or moved here without
// the same change to the enum makes effects play each other's clips.
constexpr std::array<std::string_view, SoundConfig::kSoundEffectCount> kEffectNames = {
    "click",
    "hint_success",
    "flashlight_use",
    "lightning_hit",
    "swap_vortex",
    "single_card_bubble_crush",
    "get_star_in_level",
    "win_streak_level_start",
    "win_streak_new_level_complete",
    "win_streak_new_level_cup_changed",
    "combo_disappear",
    "combo10_acting",
    "combo10_booster_start",
    "card_crash_and_disappear",
    "card_auto_disappear",
    "card_select",
    "select_tail_fail",
    "level_start_card_layout",
    "level_complete_sound",
    "level_complete_star",
    "firework",
    "auto_scale_turn_off",
    "auto_scale_turn_on",
    "fish_disappear",
    "fish_dropping_in_water",
    "get_reward_from_box",
    "reward_coin",
    "card_appear",
    "egg_open",
    "number_appear",
    "progress_complete",
    "progress_increase",
    "egg_pop",
    "egg_shell_crack",
    "cards_dops_down",
    "match_pair",
    "coin_start",
    "coin_to",
    "prop_addtime_card",
    "prop_bomb_card",
    "time_dynamic",
    "prop_froze",
    "get_water_drop",
    "progress_fish",
    "get_reward",
    "feed_fish",
    "game_fail",
    "progress_water",
    "unlock_fish",
    "target_fly_finish",
};
}  // namespace

std::string_view SoundConfig::Name(BackgroundMusic) { return "home_bgm"; }
std::string_view SoundConfig::Name(BackgroundVoice) { return "bg_bubble_sound_effect"; }
std::string_view SoundConfig::Name(SoundEffect e) {
  auto i = static_cast<size_t>(e);
  // A value past the table, or a negative one turned huge by the cast, gives an empty name instead
  // of a read out of bounds.
  return i < kEffectNames.size() ? kEffectNames[i] : std::string_view{};
}
