#include <cmath>

#include "engine/anim/clip_player.h"
#include "engine/ui/canvas.h"
#include "framework/ui/kit/kit.h"
#include "levelplay/panel_pop_transitions_anim.h"

namespace {
// The cover is a curtain of deep water with the logo on it: "in" drops it
// from above the screen, "out" lets it fall on below. Keys sample the ease,
// since clips blend linearly.
constexpr int kKeys = 8;
constexpr float kLogoSize = 420.f;
constexpr float kLogoFrom = 0.6f;
constexpr float kLogoOvershoot = 1.08f;

Clip Drop(const char* name, float seconds, float from, float to, bool easeOut) {
  ClipTrack move{.path = "Curtain", .property = ClipTrack::Property::Position};
  for (int k = 0; k <= kKeys; ++k) {
    float t = static_cast<float>(k) / kKeys;
    float eased = easeOut ? 1.f - (1.f - t) * (1.f - t) : t * t;
    move.times.push_back(t * seconds);
    move.values.push_back({0.f, from + (to - from) * eased, 0.f});
  }
  return {.name = name, .length = seconds, .loop = false, .tracks = {std::move(move)}};
}

Clip LogoGrows(Clip clip) {
  float s = clip.length;
  clip.tracks.push_back({.path = "Curtain/Logo",
                         .property = ClipTrack::Property::Scale,
                         .times = {0.f, s * 0.7f, s},
                         .values = {glm::vec3(kLogoFrom), glm::vec3(kLogoOvershoot), glm::vec3(1.f)}});
  return clip;
}
}  // namespace

void PanelPopTransitionsAnim::Build(Node& root) {
  ShowType = PanelShowType::None;
  HideType = PanelHideType::None;
  root.Stretch();
  Node& rig = root.AddChild("TransitionsAnim");
  rig.Stretch();
  auto& player = rig.Add<ClipPlayer>();
  Node& curtain = rig.AddChild("Curtain");
  kit::Backdrop(curtain, {.sprite = "bg/night_deep"});
  Node& logo = kit::Place(curtain, "Logo", 0, 0, {kLogoSize, kLogoSize});
  kit::Icon(logo, "icons/logo", {.size = kLogoSize});
  // A little more than the screen's height, so that no edge shows at rest.
  float away = ui::CanvasSize().y * 1.05f;
  curtain.localPosition.y = away;
  player.AddClip(LogoGrows(Drop(KeyIn, kInSeconds, away, 0.f, true)));
  player.AddClip(Drop(KeyOut, kOutSeconds, 0.f, -away, false));
  TransitionsAnim = Ref<ClipPlayer>(player);
}
