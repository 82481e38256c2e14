// The ring shown on request: only requests of its own kind move it, and it
// stops hearing them once destroyed.
#include "levelplay/guide_circle_mask.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "framework/core/event_manager.h"

namespace {

using T = GuideCircleMask::Type;

TEST(GuideCircleMask, ShowsAndHidesItsRingForItsOwnKindOnly) {
  Scene scene;
  Node& node = scene.Create("Ring");
  Image& ring = node.AddChild("Image").Add<Image>();
  // The ring is hidden by hand first, so the HomePlay request below, which must not reach this
  // mask, would be caught if it showed the ring.
  ring.GetNode().SetActive(false);
  auto& mask = node.Add<GuideCircleMask>();
  mask.CurType = T::ObtainEgg;
  mask.Image = Ref<Image>(ring);
  EventManager& bus = EventManager::Instance();
  bus.TriggerEvent("ShowGuideCircleMask", GuideCircleMaskData(true, T::HomePlay));
  EXPECT_FALSE(ring.GetNode().ActiveSelf());
  bus.TriggerEvent("ShowGuideCircleMask", GuideCircleMaskData(true, T::ObtainEgg));
  EXPECT_TRUE(ring.GetNode().ActiveSelf());
  // The payload is a std::any holding an int, not GuideCircleMaskData; the listener has to pass
  // over it and leave the ring shown.
  bus.TriggerEvent("ShowGuideCircleMask", std::any(7));
  EXPECT_TRUE(ring.GetNode().ActiveSelf());
  bus.TriggerEvent("ShowGuideCircleMask", GuideCircleMaskData(false, T::ObtainEgg));
  EXPECT_FALSE(ring.GetNode().ActiveSelf());
  // The bus is a singleton that outlives the node, so a listener left behind would be called for a
  // destroyed component.
  node.Destroy();
  EXPECT_FALSE(bus.HasListeners("ShowGuideCircleMask"));
}

}  // namespace
