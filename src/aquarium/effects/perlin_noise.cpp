/*
 * Builds a one-row texture of random bytes when first enabled and puts its id into the object's
 * material each frame. Both the first build and the later one-texel update seed the shared
 * generator from whole seconds of game time, so the same second gives the same draws.
 */
#include "aquarium/effects/perlin_noise.h"

#include <cstdint>

#include "aquarium/effects/effect_material.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/gfx/texture_store.h"
#include "engine/scene/node.h"

namespace {
constexpr float kSeedRange = 100.f;

uint64_t RunningSeconds() { return static_cast<uint64_t>(Clock::Get().GameTime()); }

gfx::TextureId NewTable() {
  return gfx::TextureStore::Get().AddImage({PerlinNoise::kTableSize, 1}, gfx::PixelFormat::R8, false);
}

// Adding a half rounds to the nearest byte: 0.5 becomes 128, and 1.0 becomes 255.5, which still
// cuts down to 255.
uint8_t Byte(float v) { return static_cast<uint8_t>(v * 255.f + 0.5f); }
}  // namespace

void PerlinNoise::OnEnable() {
  if (m_Made) return;
  m_Made = true;
  Random::SeedShared(RunningSeconds());
  // A draw of 0.5 gives seed 50, and that whole number alone then fixes the table's contents.
  generatePermutation(static_cast<int>(Random::Shared().Value() * kSeedRange));
}

void PerlinNoise::generatePermutation(int seed) {
  Random::SeedShared(static_cast<uint64_t>(seed));
  permutationTable = NewTable();
  gfx::TextureImage* table = gfx::TextureStore::Get().Find(permutationTable);
  table->pixels.resize(kTableSize);
  for (uint8_t& v : table->pixels) v = Byte(Random::Shared().Value());
  gfx::TextureStore::Get().Touch(permutationTable);
}

void PerlinNoise::updatePermutation() {
  gfx::TextureStore& store = gfx::TextureStore::Get();
  gfx::TextureId next = NewTable();
  gfx::TextureImage* fresh = store.Find(next);
  fresh->pixels.assign(kTableSize, 0);
  // Texel 0 is drawn afresh below, so the copy starts at 1. Without a full old table the rest
  // stays zero.
  if (gfx::TextureImage* old = store.Find(permutationTable); old && old->pixels.size() == kTableSize)
    for (int x = 1; x < kTableSize; ++x) fresh->pixels[x] = old->pixels[x];
  Random::SeedShared(RunningSeconds());
  fresh->pixels[0] = Byte(Random::Shared().Value());
  store.Touch(next);
  permutationTable = next;
}

void PerlinNoise::OnFrame(float) {
  if (EffectMaterial* material = GetNode().Get<EffectMaterial>())
    material->textures["_PermutationTable"] = permutationTable;
}
