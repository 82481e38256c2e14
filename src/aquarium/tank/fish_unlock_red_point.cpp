/*
 * Counts the unlock list that AquariumManager hands out and shows it as a badge on a button. Build
 * makes the badge and its component, and from then on a registered event triggers a recount. Both
 * that path and the subtracting update end in SetCount, which keeps the icon, text and flag in
 * step.
 */
#include "aquarium/tank/fish_unlock_red_point.h"

#include <algorithm>
#include <string>

#include "aquarium/core/aquarium_manager.h"
#include "engine/scene/build_scope.h"
#include "framework/core/event_manager.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr float kBadgeX = 62.f, kBadgeY = 62.f;
}

FishUnlockRedPoint& FishUnlockRedPoint::Build(Node& button) {
  BuildScope scope;
  Text& count = kit::Badge(button, "0", {.x = kBadgeX, .y = kBadgeY});
  // OnCreate dereferences both references through SetCount, so they must be assigned before it
  // runs.
  FishUnlockRedPoint& badge = button.Add<FishUnlockRedPoint>();
  badge.m_RedPoint = *count.GetNode().Parent();
  badge.m_CountText = count;
  return badge;
}

int FishUnlockRedPoint::GetUnlockCount() {
  return static_cast<int>(AquariumManager::Instance().GetNewUnlockBGList().size());
}

void FishUnlockRedPoint::OnCreate() {
  EventManager::Instance().RegisterEvent(events::UpdateBgUnlockRedPoint, this, this,
                                         [this](const EventInfo&) { SetCount(GetUnlockCount()); });
  SetCount(GetUnlockCount());
}

void FishUnlockRedPoint::OnDestroy() {
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
}

void FishUnlockRedPoint::SetCount(int count) {
  // The whole badge hides at zero, while m_ShowNum hides only the number.
  m_RedPoint->SetActive(count > 0);
  m_CountText->GetNode().SetActive(m_ShowNum);
  m_CountText->SetText(std::to_string(count));
  IsHaveRedPoint = count > 0;
  EventManager::Instance().TriggerEvent(events::RefreshHomeIconAni);
}

// Shows one less than the fresh count, held at zero: 3 gives 2, and 0 stays 0.
void FishUnlockRedPoint::UpdateOldUnlockRedPoint() { SetCount(std::max(GetUnlockCount() - 1, 0)); }
