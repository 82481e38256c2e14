#pragma once
// A table of 256 random values as a one-row texture, handed to the
// object's EffectMaterial as "_PermutationTable" every frame. Making it
// reseeds the shared random generator, so no shipped scene carries it.
#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"

class PerlinNoise : public Component {
 public:
  static constexpr int kTableSize = 256;

  gfx::TextureId permutationTable = 0;

  void OnEnable() override;
  void OnFrame(float dt) override;
  void generatePermutation(int seed);
  void updatePermutation();

 private:
  bool m_Made = false;
};
