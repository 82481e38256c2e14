/*
 * Builds the banner's node tree under a holder that fills the parent: a gold card with the
 * trophies on the left, the booster rows on the right and glitter over the trophies. The three
 * trophies share one spot and so do the three rows; Build hides none of them and only hands their
 * nodes to the component. It also stores the factory from which flying boosters are made.
 */
#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"
#include "home/live_effects.h"
#include "home/winstreak/win_streak_reward_ui.h"

namespace {
// The banner hangs below the level's top bar; it is built where it rests,
// less the distance that its entry travels.
constexpr float kY = -640.f;
constexpr glm::vec2 kSize{640.f, 170.f};
constexpr float kTrophyX = -220.f;
constexpr float kTrophySize = 150.f;
constexpr float kIconSize = 90.f;
constexpr float kIconsX = 90.f;
constexpr float kFlySize = 110.f;

// What each streak step puts on the board, as in the streak dialog.
const std::array<std::vector<std::string_view>, 3> kIcons = {
    std::vector<std::string_view>{"icons/hint", "icons/hint"},
    std::vector<std::string_view>{"icons/hint", "icons/add_time"},
    std::vector<std::string_view>{"icons/hint", "icons/hint", "icons/add_time", "icons/bomb"}};
// Index i pairs with kIcons[i], as Build walks both tables in one loop.
const std::array<std::string_view, 3> kTrophies = {"icons/win_streak_1", "icons/win_streak_2",
                                                   "icons/win_streak_3"};
}  // namespace

WinStreakRewardUI& WinStreakRewardUI::Build(Node& parent) {
  BuildScope scope;
  Node& holder = kit::Place(parent, "WinStreakRewardUI", 0, 0, {0, 0});
  holder.Stretch();
  auto& ui = holder.Add<WinStreakRewardUI>();
  Node& banner = kit::Card(holder, "Banner", {.style = kit::CardStyle::Gold, .y = kY, .size = kSize});
  // Both anchors sit at the holder's top centre, so kY counts down from the top edge. The position
  // is set again after the anchors because they change what it is measured from.
  banner.SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  banner.SetAnchoredPosition({0.f, kY});
  ui.RectTransform = Ref<Node>(banner);
  Ref<Node>* trophies[3] = {&ui.Trophy1, &ui.Trophy2, &ui.Trophy3};
  Ref<Node>* icons[3] = {&ui.PropsIcon1, &ui.PropsIcon2, &ui.PropsIcon3};
  for (int i = 0; i < 3; ++i) {
    *trophies[i] = Ref<Node>(kit::Icon(banner, kTrophies[i], {.size = kTrophySize, .x = kTrophyX}).GetNode());
    Node& row = kit::Row(banner, "PropsIcon" + std::to_string(i + 1), {.x = kIconsX, .spacing = 10});
    // The third step has four icons: 4 * 90 plus three gaps of 10 make 390 units.
    for (std::string_view icon : kIcons[i]) kit::Icon(row, icon, {.size = kIconSize});
    *icons[i] = Ref<Node>(row);
  }
  ParticleSystem& glitter = LiveEffects::StreakGlitter(banner);
  glitter.GetNode().localPosition = glm::vec3(kTrophyX, 0.f, 0.f);
  ui.Glitter = Ref<ParticleSystem>(glitter);
  // A child of the holder, not of the banner, so that moving the banner does not drag the flying
  // boosters along.
  Node& fly = holder.AddChild("FlyRectTransform");
  ui.FlyRectTransform = Ref<Node>(fly);
  // Runs long after Build has returned, so it captures nothing and opens a build scope of its own.
  ui.FlyObj = [](Node& parent) -> Node& {
    BuildScope inner;
    Node& booster = kit::Icon(parent, "icons/hint", {.size = kFlySize}).GetNode();
    LiveEffects::BoosterSparkle(booster);
    return booster;
  };
  return ui;
}
