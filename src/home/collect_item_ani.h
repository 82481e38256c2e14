#pragma once
// A burst of small icons that leave a point, spread out and curve into the
// counter that owns this component (the parent's origin). One per counter:
// the coin counters and the home screen's prop collector. Icons are pooled
// and a burst is capped, so a large reward costs no more than a small one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"

class CollectItemAni : public Component {
 public:
  static constexpr int kSingleCap = 15;
  static constexpr int kGroupCap = 10;
  static constexpr int kPoolSize = 50;

  // Where the icons live and land (its local origin).
  Ref<Node> m_ItemParent;
  // The picture of an icon, and its size in canvas units.
  std::string m_IconKey = "icons/coin";
  glm::vec2 m_IconSize{90.f, 90.f};
  // Replaces the icon's picture when set (the prop collector's tiles).
  std::string m_Sprite;

  void SetSprite(std::string key) { m_Sprite = std::move(key); }

  // min(num, 15) icons from `startPos` (world). `oneRespond` runs at each
  // arrival, `onComplete` when the last icon lands (at once for no icons).
  // With `within` (a world rectangle: the panel they leave from), the icons
  // spread out inside it before they curve away.
  void ShowAni(int num, glm::vec3 startPos, float startScale, float endScale,
               std::function<void()> onComplete, std::function<void()> oneRespond = {},
               std::optional<Rect> within = {});
  // One burst per entry, min(count, 10) icons each, all together; the end
  // action runs once, when the last group of the list lands.
  void ShowGroupAni(const std::vector<int>& numList, const std::vector<glm::vec3>& startPosList,
                    float startScale, float endScale, std::function<void()> onComplete);

  // Icons in flight now (for tests and the driver's checks).
  int InFlight() const { return m_InFlight; }

 private:
  void EnsurePool();
  Image& MakeIcon();
  Image& TakeIcon();
  void Recycle(Image& icon);
  std::vector<Ref<Image>> Prepare(int count, glm::vec3 startPos);
  Routine PlayCollectAni(std::vector<Ref<Image>> icons, float startScale, float endScale, float flightTime,
                         std::function<void()> onComplete, std::function<void()> oneRespond, bool sound,
                         std::optional<Rect> within);
  glm::vec2 SpreadInside(const Rect& within, const Node& icon, glm::vec3 spread, float scale) const;
  void Arrive(Image& icon, bool last, bool sound, const std::function<void()>& onComplete,
              const std::function<void()>& oneRespond);

  std::vector<Ref<Image>> m_ObjectPool;
  bool m_PoolMade = false;
  int m_InFlight = 0;
};
