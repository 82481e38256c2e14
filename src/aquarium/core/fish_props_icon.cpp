/*
 * Creates one hidden picture per reward kind under a common root and shows the one that fits the
 * reward. InitUI stores the kind and the coin style, hides everything, then shows the picture
 * GetRewardIconUI picks. The shadow is separate and is off after InitUI until the caller turns it
 * on.
 */
#include "aquarium/core/fish_props_icon.h"

#include <fmt/format.h>

#include "aquarium/core/aquarium_manager.h"
#include "framework/ui/kit/kit.h"

namespace {
// Build makes icons from this list alone; a kind left out would have no picture and InitUI would
// show nothing.
constexpr FishRewardType kKinds[] = {
    FishRewardType::Diamond,  FishRewardType::Hint,    FishRewardType::Frozen,       FishRewardType::Shuffle,
    FishRewardType::BombCard, FishRewardType::AddTime, FishRewardType::LightningCard};
constexpr float kShadowDrop = 0.42f;  // of the icon's size, below its centre
constexpr float kCoin3dScale = 1.15f;
}  // namespace

FishPropsIcon& FishPropsIcon::Build(Node& parent, float size) {
  Node& root = kit::Place(parent, "FishPropsIcon", 0, 0, {size, size});
  FishPropsIcon& icon = root.Add<FishPropsIcon>();
  Node& shadow = kit::Icon(root, "fish/bubble", {.size = size * 0.7f, .y = -size * kShadowDrop}).GetNode();
  // Squashed to 30% of its height, so the round picture lies flat below the icon. At size 120 it
  // sits 50.4 lower.
  shadow.localScale = glm::vec3(1.f, 0.3f, 1.f);
  icon.m_ShadowObj = shadow;
  for (FishRewardType kind : kKinds) {
    PropType prop = PropType::None;
    // The result can be ignored: the coin has its own key, and a failure leaves None.
    AquariumManager::TryGetPropType(kind, prop);
    std::string key =
        kind == FishRewardType::Diamond ? "icons/coin" : fmt::format("icons/prop_{}", static_cast<int>(prop));
    icon.m_Icons.push_back({kind, kit::Icon(root, key, {.size = size}).GetNode()});
  }
  icon.m_Coin3dObj = kit::Icon(root, "icons/coin_few", {.size = size * kCoin3dScale}).GetNode();
  icon.HideAll();
  icon.ShowShadow(false);
  return icon;
}

void FishPropsIcon::InitUI(FishRewardType fishRewardType, bool icon3d) {
  m_FishRewardType = fishRewardType;
  m_Show3d = icon3d;
  GetNode().SetActive(true);
  HideAll();
  ShowShadow(false);
  if (Node* shown = GetRewardIconUI()) shown->SetActive(true);
}

Node* FishPropsIcon::GetRewardIconUI() const {
  // Just the coin has a second picture; for other kinds icon3d makes no difference.
  if (m_FishRewardType == FishRewardType::Diamond && m_Show3d) return m_Coin3dObj.TryGet();
  for (const KindIcon& k : m_Icons)
    if (k.kind == m_FishRewardType) return k.icon.TryGet();
  return nullptr;
}

void FishPropsIcon::HideAll() {
  for (const KindIcon& k : m_Icons)
    if (k.icon) k.icon->SetActive(false);
  if (m_Coin3dObj) m_Coin3dObj->SetActive(false);
}

void FishPropsIcon::ShowShadow(bool show) {
  if (m_ShadowObj) m_ShadowObj->SetActive(show);
}
