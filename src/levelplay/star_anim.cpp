/*
 * Builds a star out of a dim icon, a bright icon and two sparkle systems, then animates the bright
 * one in three steps of 0.3 s: it drops in, swells and settles. Build ends with Init, which hides
 * the bright star and the sparkles until PlayStarAnim needs them. The landing callback joins the
 * parts: chime, dim star off, the caller's action, sparkles.
 */
#include "levelplay/star_anim.h"

#include <string>

#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_system.h"
#include "framework/media/audio_manager.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr float kSettleScale = 0.9f;
constexpr float kSwellScale = 1.2f;
constexpr float kFullTurn = 360.f;

ParticleSystem& Sparkles(Node& parent, const char* name, float size, int count, float speed) {
  ParticleSystem& fx = kit::Place(parent, name, 0, 0, {size, size}).Add<ParticleSystem>();
  fx.spriteKey = "board/particle_sparkle";
  fx.raycastTarget = false;
  // PlayParticleSystem starts the burst explicitly once it has activated the node.
  fx.playOnEnable = false;
  fx.duration = 0.5f;
  fx.bursts = {{0.f, count}};
  fx.lifetime = {0.4f, 0.8f};
  // For a star of size 100 the first system gets speeds from 100 to 200 and the front one from 50
  // to 100.
  fx.speed = {speed * 0.5f, speed};
  fx.gravity = {0.f, -200.f};
  fx.size = {size * 0.15f, size * 0.3f};
  fx.spin = {-180.f, 180.f};
  return fx;
}
}  // namespace

StarAnim& StarAnim::Build(Node& parent, float x, float y, float size) {
  Node& node = kit::Place(parent, "StarAnim", x, y, {size, size});
  StarAnim& star = node.Add<StarAnim>();
  star.StarParticleSystem = Ref<ParticleSystem>(Sparkles(node, "StarParticle", size, 12, size * 2.f));
  star.Star = Ref<Image>(kit::Icon(node, "icons/star_off", {.size = size}));
  star.StarBright = Ref<Image>(kit::Icon(node, "icons/star", {.size = size}));
  star.StarFrontParticleSystem = Ref<ParticleSystem>(Sparkles(node, "StarFrontParticle", size, 6, size));
  star.Init();
  return star;
}

void StarAnim::Init() {
  StarBright->GetNode().SetActive(false);
  StarParticleSystem->GetNode().SetActive(false);
  StarFrontParticleSystem->GetNode().SetActive(false);
}

void StarAnim::PlayStarAnim(int index, std::function<void()> action) {
  Node& bright = StarBright->GetNode();
  tween::Kill(bright);
  // Read before the offset is applied, since this is the place the star returns to.
  glm::vec3 rest = bright.localPosition;
  bright.localScale = glm::vec3(kStartScale);
  bright.localPosition = rest + kStartOffset;
  bright.SetEulerAngles({0.f, 0.f, kStartTurn});
  bright.SetActive(true);

  auto seq = tween::NewSequence();
  // Scale, position and turn run together: from 10 down to 0.9, from the offset back to rest, and
  // from 90 to 360 degrees, which is upright.
  seq.Append(tween::Scale(bright, kSettleScale, kStepSeconds))
      .Join(tween::LocalMove(bright, rest, kStepSeconds))
      .Join(tween::Rotate(bright, {0.f, 0.f, kFullTurn}, kStepSeconds));
  seq.InsertCallback(kStepSeconds, *this, [this, index, action = std::move(action)] {
    AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::level_complete_star, std::to_string(index));
    // The dim star stays visible during the drop and goes only when the bright one has landed on
    // it.
    if (Star) Star->SetEnabled(false);
    if (action) action();
    PlayParticleSystem();
  });
  // Swells from 0.9 to 1.2 between 0.3 and 0.6 s, then settles at 1 by 0.9 s.
  seq.Insert(kStepSeconds, tween::Scale(bright, kSwellScale, kStepSeconds));
  seq.Insert(2 * kStepSeconds, tween::Scale(bright, 1.f, kStepSeconds));
}

void StarAnim::PlayParticleSystem() {
  for (auto& fx : {StarParticleSystem, StarFrontParticleSystem}) {
    if (!fx) continue;
    fx->GetNode().SetActive(true);
    fx->Play();
  }
}

// The nodes stay active; only the systems stop.
void StarAnim::StopParticleSystem() {
  for (auto& fx : {StarParticleSystem, StarFrontParticleSystem})
    if (fx) fx->Stop();
}
