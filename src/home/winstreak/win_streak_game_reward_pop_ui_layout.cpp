/*
 * Builds the reward pop-up switched off and fills the references that its animation works on. One
 * canvas group on the root lets a single fade carry the backdrop and the card together.
 */
#include <array>
#include <string>
#include <string_view>

#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"
#include "home/live_effects.h"
#include "home/winstreak/win_streak_game_reward_pop_ui.h"

namespace {
constexpr glm::vec2 kCardSize{720.f, 460.f};
constexpr float kTrophyY = 90.f;
constexpr float kIconsY = -130.f;
constexpr float kIconSize = 110.f;
// The order matters, because the pop-up shows icons from the front of the list: a streak of 2
// gives hint and add_time.
constexpr std::array<std::string_view, 4> kIcons = {"icons/hint", "icons/add_time", "icons/bomb",
                                                    "icons/lightning"};
}  // namespace

WinStreakGameRewardPopUI& WinStreakGameRewardPopUI::Build(Node& parent) {
  BuildScope scope;
  Node& root = parent.AddChild("WinStreakGameRewardPopUI");
  root.Stretch();
  auto& pop = root.Add<WinStreakGameRewardPopUI>();
  pop.RectTransform = Ref<Node>(root);
  // Inside this class the plain name CanvasGroup means the member, so the type needs the leading
  // colons. The same holds for ParticleSystem.
  pop.CanvasGroup = Ref<::CanvasGroup>(root.Add<::CanvasGroup>());
  Node& mask = root.AddChild("DialogMask");
  mask.Stretch();
  mask.Add<Image>().SetColor(kit::look::kBackdrop);
  pop.DialogMask = Ref<Node>(mask);
  Node& card = kit::Card(root, "PropsUI", {.style = kit::CardStyle::Gold, .size = kCardSize});
  pop.PropsUI = Ref<Node>(card);
  ::ParticleSystem& glitter = LiveEffects::StreakGlitter(card);
  glitter.GetNode().localPosition = glm::vec3(0.f, kTrophyY, 0.f);
  glitter.GetNode().SetActive(false);
  pop.ParticleSystem = Ref<::ParticleSystem>(glitter);
  // InitUI replaces this picture with the one for the current streak.
  pop.TrophyIcon = Ref<Image>(kit::Icon(card, "icons/win_streak_1", {.y = kTrophyY}));
  Node& row = kit::Row(card, "PropsIcons", {.y = kIconsY, .spacing = 20});
  for (size_t i = 0; i < kIcons.size(); ++i) {
    Node& icon = kit::Icon(row, kIcons[i], {.size = kIconSize}).GetNode();
    icon.SetName("PropsIcon" + std::to_string(i + 1));
    pop.PropsIcon[i] = Ref<Node>(icon);
  }
  root.SetActive(false);
  return pop;
}
