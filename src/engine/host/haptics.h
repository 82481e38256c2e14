#pragma once
// The machine's haptic device (a game pad's motor, say), opened on first
// use: short rumbles of a strength from 0 to 1. Without one, nothing plays
// and Supported says so.
namespace host {

class Haptics {
 public:
  static Haptics& Get();
  bool Supported();
  // Throws when the device refuses the rumble.
  void Rumble(float strength, unsigned milliseconds);

  Haptics() = default;
  ~Haptics();
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

 private:
  void Open();
  bool m_Opened = false;
  bool m_Subsystem = false;
  void* m_Device = nullptr;
  bool m_Rumble = false;
};

}  // namespace host
