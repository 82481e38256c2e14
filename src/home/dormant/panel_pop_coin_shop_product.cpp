/*
 * Shows the products of a purchase, flies them to their counters and grants them. OnInit finds the
 * purchased row, creates one hidden prop per product and sets three timers: PlayAppear at 0.1 s,
 * PlayClaim at 1 s and Grant at 1.8 s. PlayClaim also schedules the close, 2.1 s after opening.
 * The animation and the grant are independent, and OnDestroy calls Grant too, so leaving early
 * loses nothing.
 */
#include "home/dormant/panel_pop_coin_shop_product.h"

#include "framework/core/event_manager.h"
#include "framework/core/event_names.h"
#include "framework/data/data_manager.h"
#include "framework/data/level_manager.h"
#include "framework/media/audio_manager.h"
#include "home/dormant/quest_manager.h"

namespace {
constexpr float kAppearAt = 0.1f;
constexpr float kClaimAt = 1.f;
constexpr float kGrantAt = 1.8f;
constexpr float kPopSeconds = 0.6f;
constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeStrength = 0.2f;
constexpr int kShakeVibrato = 2;
constexpr float kFlySeconds = 1.f;
constexpr float kFlyScale = 0.4f;
constexpr float kHideAt = 0.8f;
constexpr float kCloseAfterClaim = 1.1f;
constexpr int kOneRowBelow = 5;
constexpr float kColumnGap = 200.f;
constexpr float kRowY = 120.f;
// How far along each axis a flight's middle point lies: the counters' kinds
// swing out sideways first, the props drop first.
constexpr float kNearShare = 0.45f, kFarShare = 0.75f;

// Relies on the numeric values of PropType: the life kinds must stay within 10 to 13.
bool IsLife(PropType t) { return static_cast<int>(t) >= 10 && static_cast<int>(t) <= 13; }

bool FliesToProps(PropType t) {
  switch (t) {
    case PropType::Hint:
    case PropType::Bomb:
    case PropType::Shuffle:
    case PropType::HintCard:
    case PropType::BombCard:
    case PropType::GoldFishCard:
    case PropType::LightningCard:
    case PropType::SwapCard:
      return true;
    default:
      return false;
  }
}

// The x of place `index` in a centred row of `count` places.
float RowX(int index, int count) {
  // Three places give -200, 0, 200. With four, the half gap turns -400, -200, 0, 200 into -300,
  // -100, 100, 300.
  float x = static_cast<float>(index - count / 2) * kColumnGap;
  return count % 2 == 0 ? x + kColumnGap / 2.f : x;
}
}  // namespace

void PanelPopCoinShopProduct::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  const auto* given = dynamic_cast<const PanelPopCoinShopProductData*>(data);
  // Missing data, or data of another type, falls back to a default record.
  PanelPopCoinShopProductData open = given ? *given : PanelPopCoinShopProductData{};
  _playerData = &LevelManager::Instance().GetPlayerData();
  TextTitle->SetText("Congratulations!");
  TextClaim->SetText("Claim");
  _iapData = nullptr;
  for (const auto& [key, row] : DataManager::GetIapTemplates())
    if (key == open.IapID) _iapData = row;
  // An ID that matches no row leaves nothing to show or grant, but the screen still runs its
  // timers and closes.
  _propCount = _iapData ? static_cast<int>(_iapData->itemID.size()) : 0;
  for (int i = 0; i < _propCount; ++i) {
    AwardProp& prop = m_AwardPropPrefab(*RectProps);
    prop.GetNode().localPosition = glm::vec3(0.f);
    // Props start at zero scale, out of sight until PlayAppear grows them.
    prop.GetNode().localScale = glm::vec3(0.f);
    // The counts may be fewer than the items; an item without one gets 0.
    int count = i < static_cast<int>(_iapData->itemNum.size()) ? _iapData->itemNum[i] : 0;
    prop.SetData(static_cast<PropType>(_iapData->itemID[i]), count);
    _awardProps.emplace_back(prop);
  }
  Component::Invoke(kAppearAt, [this] { PlayAppear(); });
  Component::Invoke(kClaimAt, [this] { PlayClaim(); });
  Component::Invoke(kGrantAt, [this] { Grant(); });
}

glm::vec3 PanelPopCoinShopProduct::AwardPropPos(int index, int count) {
  const int n = count;
  if (n < kOneRowBelow) return {RowX(index, n), 0.f, 0.f};
  // The upper row takes the odd one: five props split into 3 and 2, so index 3 is first in the
  // lower row, at x -100.
  const int a = (n + 1) / 2;
  if (index < a) return {RowX(index, a), kRowY, 0.f};
  return {RowX(index - a, n - a), -kRowY, 0.f};
}

void PanelPopCoinShopProduct::PlayAppear() {
  for (int i = 0; i < static_cast<int>(_awardProps.size()); ++i) {
    if (!_awardProps[i]) continue;
    AwardProp& prop = *_awardProps[i];
    AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::get_reward_from_box);
    prop.GetNode().SetActive(true);
    auto seq = tween::NewSequence();
    seq.Append(tween::Scale(prop, 1.f, kPopSeconds).Ease(Ease::OutQuart));
    seq.Join(tween::LocalMove(prop, GetAwardPropPos(i), kPopSeconds).Ease(Ease::OutQuart));
    seq.Append(
        tween::Shake(prop, tween::Property::Scale, glm::vec3(kShakeStrength), kShakeSeconds, kShakeVibrato));
  }
}

void PanelPopCoinShopProduct::PlayClaim() {
  for (Ref<AwardProp>& ref : _awardProps) {
    if (!ref) continue;
    AwardProp& prop = *ref;
    PropType type = prop.GetPropType();
    Node* target = type == PropType::Coin      ? RectClaimCoin.TryGet()
                   : type == PropType::Diamond ? RectClaimDiamond.TryGet()
                   : IsLife(type)              ? RectClaimLife.TryGet()
                   : FliesToProps(type)        ? RectClaimProps.TryGet()
                                               : nullptr;
    // A prop of another kind, or one whose counter is not set, stays where it is.
    if (!target) continue;
    Node& node = prop.GetNode();
    // The entrance lasts until 0.1 + 0.6 + 0.4 = 1.1 s, but the flight starts at 1 s, so the end
    // of the shake must be stopped before it competes for the scale.
    tween::Kill(node);
    glm::vec3 s = node.localPosition;
    // The target lies under another parent, so its position is converted to the space that the
    // prop's localPosition uses.
    glm::vec3 e = node.Parent()->WorldToLocal(target->WorldPosition());
    bool counter = !FliesToProps(type);
    float mx = counter ? kFarShare : kNearShare, my = counter ? kNearShare : kFarShare;
    // From (0, 0) to (100, 200), a counter flight passes through (75, 90) and a prop flight
    // through (45, 150).
    glm::vec3 m{s.x + mx * (e.x - s.x), s.y + my * (e.y - s.y), 0.f};
    auto seq = tween::NewSequence();
    seq.Append(tween::Path(prop, {s, m, e}, kFlySeconds, tween::PathType::CatmullRom).Ease(Ease::InOutQuad));
    seq.Join(tween::Scale(prop, kFlyScale, kFlySeconds).Ease(Ease::InOutQuad));
    seq.InsertCallback(kHideAt, prop, [&prop] { prop.PlayHiddenAni(); });
  }
  // The flights take 1 s, so the screen closes 0.1 s after they land, unless it is closing
  // already.
  Component::Invoke(kCloseAfterClaim, [this] {
    if (!IsClosing()) CloseSelf();
  });
}

void PanelPopCoinShopProduct::Grant() {
  // Both the timer and OnDestroy come here; setting the flag before any reward is given makes sure
  // the purchase is granted once.
  if (m_Granted || !_iapData) return;
  m_Granted = true;
  bool props = false;
  for (int i = 0; i < _propCount; ++i) {
    int count = i < static_cast<int>(_iapData->itemNum.size()) ? _iapData->itemNum[i] : 0;
    auto type = static_cast<PropType>(_iapData->itemID[i]);
    props = props || LevelManager::IsProp(type);
    AddContent(type, count);
  }
  // One event covers all the props of the purchase, sent after the last of them has been added.
  if (props) EventManager::Instance().TriggerEvent(events::UpdateGameProp, GEvent_UpdateGameProp{});
  if (_iapData->name == "GiftPack4") _playerData->OwnerCoinShopNewerGiftPack = true;
  _playerData->UpdateSelf();
  // This goes out last, so its listeners find the rewards and the gift pack flag already in place.
  EventManager::Instance().TriggerEvent(events::MainSceneUpdateGameProp);
}

void PanelPopCoinShopProduct::AddContent(PropType type, int count) {
  // Lives also count towards a quest, on top of being granted like any other reward.
  if (IsLife(type)) QuestManager::Instance().Record(QuestType::ExchangeGetLife, count);
  LevelManager::Instance().GrantReward(type, count, {ResourceType::eIAP, ResourceCart::Shop},
                                       {ResourceType::eVideo, ResourceCart::Shop}, true);
}

void PanelPopCoinShopProduct::OnDestroy() {
  // What was bought is granted even when the screen goes before its time.
  Grant();
  for (Ref<AwardProp>& prop : _awardProps)
    if (prop) prop->GetNode().Destroy();
  _awardProps.clear();
  UIBase::OnDestroy();
}
