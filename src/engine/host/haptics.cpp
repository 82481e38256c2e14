/*
 * Opens the first haptic device on demand and plays rumbles on it. Rumble asks Supported, which
 * runs Open, so whichever is called first does the opening.
 */
#include "engine/host/haptics.h"

#include <SDL.h>

#include <stdexcept>

namespace host {

Haptics& Haptics::Get() {
  static Haptics haptics;
  return haptics;
}

Haptics::~Haptics() {
  if (m_Device) SDL_HapticClose(static_cast<SDL_Haptic*>(m_Device));
  if (m_Subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Haptics::Open() {
  if (m_Opened) return;
  // Set before the attempt, so a failed opening is final and later calls don't try again.
  m_Opened = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  m_Subsystem = true;
  if (SDL_NumHaptics() < 1) return;
  SDL_Haptic* device = SDL_HapticOpen(0);
  m_Device = device;
  m_Rumble = device && SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0;
}

bool Haptics::Supported() {
  Open();
  return m_Rumble;
}

void Haptics::Rumble(float strength, unsigned milliseconds) {
  if (!Supported()) return;
  if (SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(m_Device), strength, milliseconds) != 0)
    throw std::runtime_error(SDL_GetError());
}

}  // namespace host
