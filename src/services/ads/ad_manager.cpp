#include "services/ads/ad_manager.h"

AdManager& AdManager::Instance() {
  static AdManager instance;
  return instance;
}
