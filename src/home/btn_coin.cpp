/*
 * Build creates the node and fills the refs, and OnStart then hooks up the two events and the
 * button. A collect event goes straight to the fly-in component, and OnDestroy takes both event
 * listeners off again.
 */
#include "home/btn_coin.h"

#include "engine/scene/build_scope.h"
#include "framework/core/event_manager.h"
#include "framework/data/level_manager.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/ui_manager.h"
#include "home/panel_pop_shop.h"

namespace {
constexpr float kWidth = 340.f;
// Works out to -340 / 2 + 20 = -150, measured from the counter's middle.
constexpr float kIconX = -kWidth / 2.f + 20.f;
constexpr float kFlyStartScale = 0.8f;
constexpr float kFlyEndScale = 1.f;

// The addresses of these two serve as listener keys, so registering and removing must name the
// same one.
constexpr char kCollectKey = 0, kAddKey = 0;
}  // namespace

BtnCoin& BtnCoin::Build(Node& parent, float x, float y) {
  // Holds back waking until the refs below are set; OnStart needs Btn to add its listener.
  BuildScope scope;
  auto parts = kit::Counter(parent, "BtnCoin", "0", {.x = x, .y = y, .width = kWidth});
  // The kit hands back the text, whose parent is the counter's own node, where Icon is found too.
  Node& node = *parts.text->GetNode().Parent();
  auto& counter = node.Add<BtnCoin>();
  counter.TextCoin = parts.text;
  counter.Btn = parts.add;
  counter.Icon = node.Find("Icon")->Get<Image>();
  Node& flights = kit::Place(node, "FlyIcons", kIconX, 0, {0, 0});
  auto& fly = node.Add<CollectItemAni>();
  fly.m_ItemParent = flights;
  counter.m_CollectItemAni = fly;
  return counter;
}

void BtnCoin::OnCreate() { _playerData = &LevelManager::Instance().GetPlayerData(); }

void BtnCoin::OnStart() {
  EventManager::Instance().RegisterEvent(events::AddCoins, this, &kAddKey,
                                         [this](const EventInfo& e) { RefreshCoins(e); });
  EventManager::Instance().RegisterEvent(
      events::CollectCoinAni, this, &kCollectKey, [this](const EventInfo& e) {
        const int* count = e.At<int>(0);
        const glm::vec3* start = e.At<glm::vec3>(1);
        // An event without a count or a start is ignored.
        if (!count || !start || !m_CollectItemAni) return;
        m_CollectItemAni->ShowAni(*count, *start, kFlyStartScale, kFlyEndScale, {});
      });
  InitEvent();
}

void BtnCoin::OnDestroy() {
  // The bus may already be gone at shutdown; then there is nothing to remove from.
  if (!EventManager::CheckInstance()) return;
  EventManager::Instance().RemoveEvent(events::AddCoins, this, &kAddKey);
  EventManager::Instance().RemoveEvent(events::CollectCoinAni, this, &kCollectKey);
}

void BtnCoin::InitEvent() {
  if (Btn) Btn->AddListener([this] { OnBtnCoinShopClick(); });
}

// The record is a temporary that ends with this statement, so the dialog has to copy it while it
// is being shown.
void BtnCoin::OnBtnCoinShopClick() { UIManager::Instance().ShowUI<PanelPopShop>(PanelPopShopData{}); }
