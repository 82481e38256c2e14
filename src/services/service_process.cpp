/*
 * Returns the service layer's in-memory state to that of a fresh start by calling each manager's
 * own reset in turn; StatusManager's, for example, drops its session flags and delayed-call host
 * but leaves Prefs alone.
 */
#include "services/service_process.h"

#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/event_manager.h"
#include "services/attribution/attribution_manager.h"
#include "services/dorv_event_handler.h"
#include "services/privacy/privacy_manager.h"
#include "services/purchase/purchase_manager.h"
#include "services/status_manager.h"

namespace Dorvane {

void ResetServiceProcess() {
  DorvEventHandler::Reset();
  AnalyticsManager::ResetProcess();
  StatusManager::ResetProcess();
  AdManager::ResetProcess();
  PurchaseManager::ResetProcess();
  PrivacyManager::ResetProcess();
  EventManager::ResetRules();
  AttributionManager::ResetProcess();
}

}  // namespace Dorvane
