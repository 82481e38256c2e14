/*
 * Drives a rest state from two run counters. BuildThisStep counts steps and Built sets that count
 * back to zero, so each built picture has to be reported.
 */
#include "engine/host/frame_pacer.h"

namespace host {
void FramePacer::Input() {
  m_AtRest = false;
  m_Calm = 0;
  m_Restless = 0;
}

bool FramePacer::BuildThisStep() {
  ++m_StepsSinceBuilt;
  return !m_AtRest || m_StepsSinceBuilt >= kRestStride;
}

bool FramePacer::Calm(const gfx::FrameStats& stats) const {
  if (!stats.change) return false;
  float steps = static_cast<float>(m_StepsSinceBuilt);
  // The allowance grows with the steps covered: four steps add 0.8 px to the move limit.
  return stats.change->pos <= gfx::kUnseenMovePx + kCalmPxPerStep * steps &&
         stats.change->color <= gfx::kUnseenColor + kCalmColorPerStep * steps &&
         stats.change->uv <= gfx::kUnseenUv;
}

void FramePacer::Built(const gfx::FrameStats& stats) {
  if (Calm(stats)) {
    m_Restless = 0;
    if (++m_Calm >= kCalmToRest) m_AtRest = true;
  } else if (++m_Restless >= 2) {
    m_AtRest = false;
    m_Calm = 0;
  }
  m_StepsSinceBuilt = 0;
}

}  // namespace host
