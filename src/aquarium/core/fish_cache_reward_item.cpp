/*
 * Builds a tappable reward icon and hands its tap to a callback. Build assembles the parts,
 * OnCreate connects the button, and InitCache then supplies the reward and the callback for one
 * use. The caller controls the count text, shadow and button from outside.
 */
#include "aquarium/core/fish_cache_reward_item.h"

#include "aquarium/core/fish_props_icon.h"
#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr float kPickUpSize = 120.f;
}

FishCacheRewardItem& FishCacheRewardItem::Build(Node& parent) {
  BuildScope scope;
  Node& root = kit::Place(parent, "FishCacheRewardItem", 0, 0, {kPickUpSize, kPickUpSize});
  // A clear face the size of the icon takes the tap.
  Image& face = root.Add<Image>();
  face.SetColor({1.f, 1.f, 1.f, 0.f});
  root.Add<Button>();
  auto& btn = root.Add<ButtonTouchEffect>();
  FishPropsIcon& icon = FishPropsIcon::Build(root, kPickUpSize);
  Text& count = kit::Label(root, "", {.size = 40.f, .y = -kPickUpSize / 2.f});
  FishCacheRewardItem& item = root.Add<FishCacheRewardItem>();
  item.m_RewardBtn = btn, item.m_BtnImage = face, item.m_RewardText = count, item.m_FishPropsIcon = icon;
  return item;
}

void FishCacheRewardItem::OnCreate() {
  m_RewardBtn->AddListener([this] { OnClickRewardBtn(); });
}

// Keeps its own copy of the reward, so the caller's record may change or go away afterwards.
void FishCacheRewardItem::InitCache(const UserCacheFishReward& userCache, std::function<void()> clickAction) {
  m_UserCache = userCache;
  m_ClickAction = std::move(clickAction);
  ShowText(false);
  GetNode().SetActive(true);
  m_FishPropsIcon->InitUI(userCache.m_FishRewardType, true);
  // Must follow InitUI, which hides the shadow.
  ShowShadow(true);
}

void FishCacheRewardItem::ShowText(bool show) { m_RewardText->GetNode().SetActive(show); }

void FishCacheRewardItem::ShowShadow(bool show) { m_FishPropsIcon->ShowShadow(show); }

// The button and its clear face are switched together, so both are off while the pick-up can't be
// claimed.
void FishCacheRewardItem::SetBtnEnable(bool enable) {
  m_RewardBtn->GetButton().SetInteractable(enable);
  m_BtnImage->SetEnabled(enable);
}

bool FishCacheRewardItem::BtnEnabled() const { return m_RewardBtn->GetButton().Interactable(); }

void FishCacheRewardItem::OnClickRewardBtn() {
  // Turned off before the callback runs, so a second tap can't claim again; it stays off until
  // SetBtnEnable(true).
  SetBtnEnable(false);
  if (m_ClickAction) m_ClickAction();
}

Node* FishCacheRewardItem::GetFishPropsIcon() const { return &m_FishPropsIcon->GetNode(); }
