#include "app/standins/service_wiring.h"

#include "app/standins/kit_standin_presenter.h"

#include "framework/core/analytics_hook.h"
#include "framework/core/game_config.h"
#include "framework/data/data_manager.h"
#include "framework/media/audio_manager.h"
#include "platform/journal.h"
#include "platform/standin_presenter.h"
#include "platform/standins.h"
#include "platform/standins/device_standin.h"
#include "platform/standins/store_standin.h"
#include "services/analytics/analytics_manager.h"

namespace app {

void WireServices(const std::filesystem::path& dataDir) {
  // The stand-in device runs this build: its version, and that version's digits as the code.
  const std::string& version = BuildSettings::Get().Version;
  platform::DeviceStandIn::version = version;
  std::string digits;
  for (char c : version)
    if (c >= '0' && c <= '9') digits += c;
  // Version "1.4.2" leaves the digits "142" and so the code 142. Without a digit the code keeps
  // its earlier value, as std::stoi throws on an empty string; it also throws when the number does
  // not fit an int.
  if (!digits.empty()) platform::DeviceStandIn::versionCode = std::stoi(digits);
  platform::StartStandIns(dataDir);
  std::map<std::string, double> prices;
  // Templates with a null entry are left out of the price list.
  for (const auto& [key, entry] : DataManager::GetIapTemplates())
    if (entry) prices[key] = entry->DecimalPrice();
  platform::StoreStandIn::SetPrices(std::move(prices));

  AnalyticsHook& hook = AnalyticsHook::Get();
  hook.sendEvent = [](std::string_view event, const AnalyticsParams& params) {
    // The parameters arrive by const reference, so they are copied into a container that can be
    // moved on to the manager.
    ServiceParams typed(params.begin(), params.end());
    AnalyticsManager::SendEvent(std::string(event), std::move(typed));
  };
  hook.earn = [](std::string_view item, int amount, std::string_view type, std::string_view cart) {
    AnalyticsManager::EarnVirturalCurrency(std::string(item), amount, std::string(type), std::string(cart));
  };
  hook.spend = [](std::string_view item, int amount, std::string_view type, std::string_view cart) {
    AnalyticsManager::SpendVirturalCurrency(std::string(item), amount, std::string(type), std::string(cart));
  };
}

void WireAudioJournal() {
  platform::SetPresenter(std::make_unique<KitStandInPresenter>());
  AudioManager::Instance().Device().SetListener(platform::Journal::Get().AudioListener());
}

}  // namespace app
