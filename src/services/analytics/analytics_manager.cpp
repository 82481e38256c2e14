#include "services/analytics/analytics_manager.h"

#include "engine/core/log.h"

AnalyticsManager& AnalyticsManager::Instance() {
  static AnalyticsManager instance;
  return instance;
}

void AnalyticsManager::Initialize(std::function<void()> onReady, std::function<void()>) {
  m_Ready = true;
  if (onReady) onReady();
}

void AnalyticsManager::SendEvent(std::string_view name, const ServiceParams& params) {
  ServiceParams all;
  for (auto& fill : DorvEventHandler::OnPublicParamsEvent) fill(all);
  all.insert(all.end(), params.begin(), params.end());
  if (sink) sink(name, all);
}
