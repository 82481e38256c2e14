/*
 * Turns game time into scroll offsets, stores them in the object's material every frame, and reads
 * them back from there when the light is drawn. Until a frame has stored them they read as zero.
 */
#include "aquarium/effects/tessellated_water.h"

#include <cmath>

#include "aquarium/effects/effect_material.h"
#include "aquarium/effects/water_shaders.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace {
// Keeps the fraction, also for negatives: -0.25 gives 0.75. The light shader multiplies offsets by
// a full turn, so dropping whole units changes nothing on screen.
glm::vec4 Wrap(glm::vec4 v) { return v - glm::floor(v); }
}  // namespace

bool TessellatedWater::Offsets(double seconds, glm::vec4& wave, glm::vec4& disp) const {
  EffectMaterial* material = GetNode().Get<EffectMaterial>();
  if (!material) return false;
  // The division happens in double before narrowing. At 50 seconds t is 2.5, so a speed of 1 gives
  // a displacement offset of 0.5.
  float t = static_cast<float>(seconds / kTimeDivisor);
  wave = Wrap(material->GetVector("WaveSpeed") * (material->GetFloat("_WaveScale") * t));
  disp = Wrap(material->GetVector("DispSpeed") * t);
  return true;
}

void TessellatedWater::OnFrame(float) {
  glm::vec4 wave, disp;
  if (!Offsets(Clock::Get().GameTime(), wave, disp)) return;
  EffectMaterial& material = *GetNode().Get<EffectMaterial>();
  material.vectors["_WaveOffset"] = wave;
  material.vectors["_DispOffset"] = disp;
}

bool TessellatedWater::LightInputs(glm::vec4& out) const {
  EffectMaterial* material = GetNode().Get<EffectMaterial>();
  if (!material || !IsActiveAndEnabled()) return false;
  glm::vec4 wave = material->GetVector("_WaveOffset"), disp = material->GetVector("_DispOffset");
  out = {wave.x, wave.y, disp.x, disp.y};
  return true;
}

void TessellatedWater::Render(gfx::FrameContext& frame, gfx::TargetId field) const {
  glm::vec4 inputs;
  if (LightInputs(inputs)) frame.FullScreen(water_shaders::WaterLight(), 0, field, inputs);
}
