/*
 * Carries a purchase from request to confirmation and keeps its state in one JSON file.
 * InitiatePurchase checks the product and settles by the set outcome or a sheet; Buy records and
 * saves the purchase before Deliver hands it to the listener, and it stays in m_Pending until
 * ConfirmPendingPurchase. Initialize comes first, as it sets the listener and product list, and
 * SetPrices before that, as prices are read there. A restore delivers owned ids again without
 * touching the pending list.
 */
#include "platform/standins/store_standin.h"

#include <fmt/format.h>

#include "platform/journal.h"
#include "platform/port_mode.h"
#include "platform/standin_files.h"
#include "platform/standin_presenter.h"

namespace platform {
namespace {
constexpr const char* kPort = "store";
constexpr double kDefaultPrice = 0.99;
constexpr const char* kCurrency = "USD";

// Built on first use and shared by all instances, so prices can be set before any store exists.
std::map<std::string, double>& Prices() {
  static std::map<std::string, double> prices;
  return prices;
}

ProductType TypeOf(int kind) {
  if (kind == 1) return ProductType::NonConsumable;
  if (kind == 2) return ProductType::Subscription;
  return ProductType::Consumable;  // also the rewarded-ad coin row's kind -1
}
}  // namespace

void StoreStandIn::SetPrices(std::map<std::string, double> prices) { Prices() = std::move(prices); }

StoreStandIn::StoreStandIn() { Load(); }

// Each part is checked by itself, so one of the wrong type is skipped and the rest still loads.
void StoreStandIn::Load() {
  std::optional<json::Value> v = StandInFiles::Read(kFile);
  if (!v || !v->IsObject()) return;
  if (const json::Value* owned = v->Find("owned"); owned && owned->IsArray())
    for (const json::Value& id : *owned->AsArray())
      if (id.IsString()) m_Owned.insert(*id.AsString());
  if (const json::Value* pending = v->Find("pending"); pending && pending->IsArray())
    for (const json::Value& p : *pending->AsArray()) {
      const json::Value* id = p.Find("productId");
      const json::Value* tx = p.Find("transactionId");
      if (id && tx && id->IsString() && tx->IsString())
        m_Pending.push_back({*id->AsString(), *tx->AsString()});
    }
  // The counter outlives the run so that new transaction ids do not repeat those of purchases
  // still pending.
  if (const json::Value* next = v->Find("nextTransaction")) m_NextTransaction = next->AsInt().value_or(1);
}

// Writes the whole state each time. Products and prices are not in it, as Initialize supplies them
// on each run.
void StoreStandIn::Save() const {
  json::Array owned(m_Owned.begin(), m_Owned.end());
  json::Array pending;
  for (const Pending& p : m_Pending)
    pending.push_back(json::Object{{"productId", p.productId}, {"transactionId", p.transactionId}});
  StandInFiles::Write(kFile, json::Object{{"owned", std::move(owned)},
                                          {"pending", std::move(pending)},
                                          {"nextTransaction", m_NextTransaction}});
}

void StoreStandIn::Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) {
  Journal::Get().Write(kPort, "initialize", {},
                       json::Object{{"products", static_cast<int>(products.size())}});
  m_Listener = listener;
  m_Products.clear();
  for (const ProductDefinition& d : products) {
    auto price = Prices().find(d.id);
    // A price of 2.5 shows as "$2.50"; a product without one shows as "$0.99". The numeric price
    // is kept unrounded.
    double dollars = price == Prices().end() ? kDefaultPrice : price->second;
    m_Products.push_back(
        {d.id, TypeOf(d.type), true, "Test " + d.id, fmt::format("${:.2f}", dollars), dollars, kCurrency});
  }
  Answer(kPort, [this](bool failed) {
    if (!m_Listener) return;
    if (failed) {
      m_Listener->OnInitializeFailed(InitFailure::PurchasingUnavailable, "the test store is switched off");
      return;
    }
    // Set before OnInitialized, so the listener can already read Products() or start a purchase
    // from inside that call.
    m_Ready = true;
    m_Listener->OnInitialized();
    // What an earlier run bought and never confirmed comes again, after the
    // store has reported ready, one purchase a frame.
    for (const Pending& p : m_Pending) After(0, [this, p] { Deliver(p); });
  });
}

// Empty until the store has reported ready, though the list is built earlier.
std::vector<StoreProduct> StoreStandIn::Products() const {
  return m_Ready ? m_Products : std::vector<StoreProduct>{};
}

// The pointer leads into m_Products and goes stale when Initialize rebuilds the list.
const StoreProduct* StoreStandIn::Find(const std::string& id) const {
  for (const StoreProduct& p : m_Products)
    if (p.id == id) return &p;
  return nullptr;
}

void StoreStandIn::InitiatePurchase(const std::string& productId) {
  Journal::Get().Write(kPort, "purchase", productId);
  const StoreProduct* product = Find(productId);
  if (!m_Ready || !product) return Fail(productId, PurchaseFailure::ProductUnavailable, "unknown product");
  // Consumables can be bought again and again; other types only until they are owned.
  if (product->type != ProductType::Consumable && m_Owned.contains(productId))
    return Fail(productId, PurchaseFailure::DuplicateTransaction, "already owned");
  // "buy" and "cancel" settle the purchase without a sheet. With no presenter to show one,
  // whatever is not "buy" counts as cancelled.
  const std::string how = Outcomes::Get().Of("store");
  if (how == "buy") return Buy(productId);
  if (how == "cancel" || !GetPresenter()) return Fail(productId, PurchaseFailure::UserCancelled, "cancelled");
  StandInScreen sheet{.kind = "store",
                      .title = "Test store",
                      .body = product->localizedTitle + "\n" + product->localizedPriceString,
                      .buttons = {"Buy", "Cancel"}};
  bool opened = ScreenSession::Open(sheet, [this, productId](int choice) {
    ScreenSession::Close();
    // Choices follow the order of the buttons above: 0 is "Buy", and any other value cancels.
    if (choice == 0) return Buy(productId);
    Fail(productId, PurchaseFailure::UserCancelled, "cancelled");
  });
  if (!opened) Fail(productId, PurchaseFailure::ExistingPurchasePending, "another sheet is open");
}

void StoreStandIn::Buy(const std::string& productId) {
  // The number is padded to six digits and then advanced: a counter of 12 gives "LOCAL-000012" and
  // leaves 13 to be saved.
  Pending p{productId, fmt::format("LOCAL-{:06}", m_NextTransaction++)};
  m_Pending.push_back(p);
  const StoreProduct* product = Find(productId);
  // Ownership is recorded at the purchase, not at its confirmation.
  if (product && product->type != ProductType::Consumable) m_Owned.insert(productId);
  // Saved before delivery, so a run that ends in between loses nothing: the next Initialize
  // delivers the purchase again. It carries the same transaction id, by which the listener can
  // recognise a repeat.
  Save();
  After(0, [this, p] { Deliver(p); });
}

void StoreStandIn::Deliver(const Pending& p) {
  Journal::Get().Write(kPort, "deliver", p.productId, json::Object{{"transactionId", p.transactionId}});
  if (m_Listener) m_Listener->ProcessPurchase({p.productId, p.transactionId, "local-receipt"});
}

// The journal gets the reason's number at once, 4 for UserCancelled; the listener hears through
// After, in the form that carries the message.
void StoreStandIn::Fail(const std::string& productId, PurchaseFailure reason, const std::string& message) {
  Journal::Get().Write(kPort, "failed", productId, json::Object{{"reason", static_cast<int>(reason)}});
  After(0, [this, productId, reason, message] {
    if (m_Listener)
      m_Listener->OnPurchaseFailed(productId, PurchaseFailureDescription{productId, reason, message});
  });
}

void StoreStandIn::ConfirmPendingPurchase(const std::string& transactionId) {
  Journal::Get().Write(kPort, "confirm", {}, json::Object{{"transactionId", transactionId}});
  // An id that is not pending, such as a restored one, removes nothing. Ownership is not touched.
  std::erase_if(m_Pending, [&](const Pending& p) { return p.transactionId == transactionId; });
  Save();
}

void StoreStandIn::RefreshAppReceipt(std::function<void()> done, std::function<void()> failed) {
  Journal::Get().Write(kPort, "refreshReceipt");
  Answer(kPort, [done, failed](bool didFail) {
    if (didFail && failed) return failed();
    if (!didFail && done) done();
  });
}

// Both platforms restore alike here: what is owned comes again.
void StoreStandIn::RestoreAppleTransactions(std::function<void(bool)> done) {
  Journal::Get().Write(kPort, "restore", "apple");
  Restore(std::move(done));
}

void StoreStandIn::RestoreAndroidTransactions(std::function<void(bool)> done) {
  Journal::Get().Write(kPort, "restore", "android");
  Restore(std::move(done));
}

// Owned ids are delivered before done is told the result. An owned "skin" comes as transaction
// "RESTORED-skin" and does not join m_Pending, so it is not repeated at the next start. Buy does
// not add consumables to m_Owned, so they do not come back.
void StoreStandIn::Restore(std::function<void(bool)> done) {
  Answer(kPort, [this, done](bool failed) {
    if (!failed)
      for (const std::string& id : m_Owned) Deliver({id, "RESTORED-" + id});
    if (done) done(!failed);
  });
}

// The environment's name is only journalled; it does not change what happens.
void OnlineServicesStandIn::Initialize(const std::string& environment, std::function<void()> done) {
  Journal::Get().Write("services", "initialize", {}, json::Object{{"environment", environment}});
  After(0, [done] {
    if (done) done();
  });
}

}  // namespace platform
