#include "framework/ui/auto_pop_ui_manager.h"

void AutoPopUIManager::AddAutoPopUI(AutoPopType type, const Tracked& owner, std::function<void()> callBack) {
  autoDic[type] = Callback<>(owner, std::move(callBack));
}

void AutoPopUIManager::AddAutoPopUI(AutoPopType type, std::function<void()> callBack) {
  autoDic[type] = Callback<>(std::move(callBack));
}

void AutoPopUIManager::CheckAutoPop() {
  while (!autoDic.empty()) {
    auto first = autoDic.begin();
    Callback<> callback = std::move(first->second);
    autoDic.erase(first);
    // An entry whose owner has gone is passed over; the check goes on.
    if (!callback.OwnerAlive()) continue;
    // An empty callback still uses up this check.
    if (callback) callback.Call();
    return;
  }
}
