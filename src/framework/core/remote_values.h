#pragma once
// The remote values the game reads, each with the value it has while the
// remote configuration holds none. The boot hands these defaults to the
// remote configuration, and every reader asks through the same entry, so a
// key and its default are written once.
#include <cstdint>
#include <string_view>

struct RemoteValue {
  std::string_view key;
  int64_t fallback;
};

namespace remote {
inline constexpr RemoteValue kInterstitialLevel{"lumbrel_ad_interstitial_level", 4};
inline constexpr RemoteValue kBannerLevel{"lumbrel_ad_banner_level", 3};
inline constexpr RemoteValue kHighlightGroup{"lumbrel_player_highlight_group", 2};
inline constexpr RemoteValue kHaveFailGroup{"lumbrel_player_have_fail_group", 1};
inline constexpr RemoteValue kStreakLevel{"lumbrel_streak_level", 30};
// In the order the boot declares the defaults.
inline constexpr RemoteValue kAll[] = {kInterstitialLevel, kBannerLevel, kHighlightGroup, kHaveFailGroup,
                                       kStreakLevel};

// The value now: the remote one, or its default.
int64_t Read(const RemoteValue& value);
}  // namespace remote
