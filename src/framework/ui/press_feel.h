#pragma once
// The one press feel of the game's buttons and punched icons: a press sinks
// the node a little, a release overshoots and settles back. Scales are
// factors of the node's rest scale.
namespace press_feel {
inline constexpr float kPressScale = 0.96f;
inline constexpr float kPressSeconds = 0.2f;
inline constexpr float kReleaseOvershoot = 1.1f;
inline constexpr float kReleaseUpSeconds = 0.13f;
inline constexpr float kReleaseDownSeconds = 0.12f;
}  // namespace press_feel
