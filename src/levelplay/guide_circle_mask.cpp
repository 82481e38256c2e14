/*
 * Registers for the ring's show and hide requests on creation, switches the image's node for those
 * whose type equals CurType, and unregisters on destruction.
 */
#include "levelplay/guide_circle_mask.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "framework/core/event_manager.h"

void GuideCircleMask::OnCreate() {
  EventManager::Instance().RegisterEvent(events::ShowGuideCircleMask, this, nullptr,
                                         [this](const EventInfo& e) {
                                           const auto* data = e.Get<GuideCircleMaskData>();
                                           if (!data || data->Type != CurType || !Image) return;
                                           Image->GetNode().SetActive(data->Show);
                                         });
}

void GuideCircleMask::OnDestroy() {
  // The registered lambda holds this, so it must not outlive the component.
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
}
