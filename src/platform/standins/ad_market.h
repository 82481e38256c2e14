#pragma once
// The one simulated ad market behind both ad ports. A unit with a floor (as
// the remote floor table prices it) fills only at or above its floor, a unit
// without one fills most of the time; revenue is always positive. Draws come
// from the market's own seeded generator, so a seed fixes every fill.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "platform/ads_port.h"

namespace platform {

class AdMarket {
 public:
  static AdMarket& Get();

  // The floor eCPM of a unit in the floor table; 0 for a unit without floor.
  double FloorOf(const std::string& unit) const;
  // Revenue of one impression when the unit fills, none otherwise.
  std::optional<double> Fill(const std::string& unit);
  double LoadSeconds();
  std::string Network();

  void Seed(uint64_t seed) { m_Random = Random(seed); }
  // A test decides fills itself: (unit, floor eCPM) -> revenue or none.
  using Script = std::function<std::optional<double>(const std::string& unit, double floorEcpm)>;
  void SetScript(Script script) { m_Script = std::move(script); }
  // A test fixes the load time; negative uses the drawn one.
  double fixedLoadSeconds = -1;
  // A test fixes the network that fills; empty draws one.
  std::string fixedNetwork;

 private:
  Random m_Random{20250106};
  Script m_Script;
};

// Callbacks of one ad on screen, in the order they come.
struct AdShowCallbacks {
  std::function<void()> displayed, revenuePaid, rewardReceived, hidden;
  std::function<void(AdError)> displayFailed;
};

// Shows one full-screen ad as the "ad" outcome says: a test screen with a
// countdown that can be closed early; the reward comes at its end.
void ShowAdScreen(const AdInfo& ad, bool rewarded, AdShowCallbacks callbacks);

}  // namespace platform
