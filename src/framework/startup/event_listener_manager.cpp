#include "framework/startup/event_listener_manager.h"

#include <algorithm>

#include "engine/store/prefs.h"
#include "framework/core/main_log.h"
#include "framework/data/data_manager.h"
#include "framework/data/level_manager.h"
#include "framework/data/quest_report.h"
#include "framework/startup/enter_manager.h"
#include "services/purchase/purchase_manager.h"

namespace {
constexpr const char* kBeginnerBundle = "GiftPack4";
const int kListenerKey = 0;

}  // namespace

void EventListenerManager::RecordGranted(const std::string& transactionId) {
  std::string list = Prefs::Shared().GetString(kGrantedKey);
  list = list.empty() ? transactionId : list + "|" + transactionId;
  size_t kept = static_cast<size_t>(std::count(list.begin(), list.end(), '|')) + 1;
  for (; kept > kKeptGrants; --kept) list.erase(0, list.find('|') + 1);
  Prefs::Shared().SetString(kGrantedKey, list);
}

bool EventListenerManager::WasGranted(const std::string& transactionId) {
  if (transactionId.empty()) return false;
  std::string list = "|" + Prefs::Shared().GetString(kGrantedKey) + "|";
  return list.find("|" + transactionId + "|") != std::string::npos;
}

void EventListenerManager::OnStart() {
  EventManager::Instance().RegisterEvent(events::IAP_Product, this, &kListenerKey,
                                         [this](const EventInfo& info) { OnProductPurchase(info); });
}

void EventListenerManager::OnDestroy() {
  EventManager::Instance().RemoveEvent(events::IAP_Product, this, &kListenerKey);
  MonoSingleton::OnDestroy();
}

void EventListenerManager::OnProductPurchase(const EventInfo& info) {
  const auto* product = info.Get<GEvent_IAP_Product>();
  auto entry = product ? DataManager::FindByProductId(product->ProductId) : nullptr;
  if (!entry) {
    MainLog::LogError(std::string("PanelHome"), "OnProductPurchase", "Null Error");
    return;
  }
  OnTryGainPurchaseIapProps(product->Success, entry, product->TransactionId);
}

void EventListenerManager::OnTryGainPurchaseIapProps(bool success, std::shared_ptr<IapTemplate> entry,
                                                     std::string transactionId) {
  Invoke(kGrantDelaySeconds, [this, success, entry, transactionId] {
    if (showPurchaseMessage) showPurchaseMessage(success, entry->productId);
    if (!success) return;
    // A purchase that the store delivers again (it was not confirmed before
    // a kill) pays once.
    if (!WasGranted(transactionId)) {
      OnClaimAwardProps(*entry);
      if (!transactionId.empty()) RecordGranted(transactionId);
    }
    if (transactionId.empty()) return;
    // The frame's writes (goods and record) commit at its end; the store
    // forgets the sale only once they are on disk.
    ConfirmWhenSaved(transactionId, Prefs::Shared().CommitCount());
  });
}

void EventListenerManager::ConfirmWhenSaved(std::string transactionId, int64_t mark) {
  Invoke(0.f, [this, transactionId, mark] {
    if (Prefs::Shared().SavedSince(mark)) {
      PurchaseManager::ConfirmPendingPurchase(transactionId);
      return;
    }
    // Not saved yet: the store keeps the sale, and brings it again at the
    // next start should this run end first.
    Invoke(kConfirmRetrySeconds, [this, transactionId, mark] { ConfirmWhenSaved(transactionId, mark); });
  });
}

void EventListenerManager::OnClaimAwardProps(const IapTemplate& entry) {
  for (size_t i = 0; i < entry.itemNum.size() && i < entry.itemID.size(); ++i)
    AddAwardProp(entry.itemID[i], entry.itemNum[i], ResourceType::eIAP, ResourceCart::Shop);
  PlayerData& playerData = LevelManager::Instance().GetPlayerData();
  // The beginner bundle is owned from now on: its offers leave the shop,
  // the home screen and the level end.
  const bool beginnerBundle = entry.name == kBeginnerBundle;
  if (beginnerBundle) playerData.OwnerCoinShopNewerGiftPack = true;
  playerData.UpdateSelf();
  GEvent_UpdateGameProp update;
  update.UseAni = true;
  EventManager::Instance().TriggerEvent(events::UpdateGameProp, update);
  if (entry.itemType == "RemoveAD") EnterManager::Instance().SetIsRemoveAd(true);
  if (entry.itemType == "RemoveAD" || beginnerBundle)
    EventManager::Instance().TriggerEvent(events::UpdateHomeGameLevel);
}

void EventListenerManager::AddAwardProp(int code, int count, ResourceType type, ResourceCart cart) {
  // Each life item counts as one life exchange for the quest layer.
  const bool lifeItem =
      code >= static_cast<int>(PropType::LifePower) && code <= static_cast<int>(PropType::LifePowerExtra);
  if (lifeItem) QuestReport::Record(QuestType::ExchangeGetLife, 1);
  LevelManager::Instance().GrantReward(static_cast<PropType>(code), count, {type, cart}, {type, cart}, false);
}
