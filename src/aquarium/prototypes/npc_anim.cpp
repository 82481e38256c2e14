/*
 * Drives the body and eye tracks by clip name. PlayAnims starts the idle and an endless timer that
 * picks an eye clip each round; Stop ends that timer through its id.
 */
#include "aquarium/prototypes/npc_anim.h"

#include <array>

#include "engine/anim/tween.h"
#include "engine/core/random.h"

namespace {
constexpr float kGlanceSeconds = 5.f;
constexpr int kLookFrom = 50;
// Indexed by the Animation value, so the order must match the enum.
constexpr std::array<std::string_view, 5> kNames = {"eye_blink", "eye_look", "idle", "idle_jump",
                                                    "idle_talk"};
}  // namespace

std::string_view NPCAnim::Name(Animation a) { return kNames[static_cast<size_t>(a)]; }

// The character's three tracks: body (0), blink (eyes, 1) and look (eyes, 0).
void NPCAnim::Play(Animation a, bool) {
  m_Body->Play(Name(a), 0);
  PlayEyeBlink();
}

void NPCAnim::Stop() {
  tween::Kill(kTweenId);
  m_Body->Stop(0);
  m_Eyes->Stop(1);
}

void NPCAnim::PlayAnims() {
  m_Body->Play(Name(Animation::idle), 0);
  PlayEyeBlink();
  auto seq = tween::NewSequence();
  seq.AppendInterval(kGlanceSeconds);
  seq.AppendCallback(*this, [this] {
    // With draws from 0 to 99, 50 and up look round and the rest blink: an even chance.
    if (Random::Shared().Range(0, 100) >= kLookFrom)
      PlayEyeLook();
    else
      PlayEyeBlink();
  });
  seq.Loops(-1).Id(kTweenId);
  PlayEyeBlink();
}

void NPCAnim::PlayEyeBlink() { m_Eyes->Play(Name(Animation::eye_blink), 1); }
void NPCAnim::PlayEyeLook() { m_Eyes->Play(Name(Animation::eye_look), 0); }
