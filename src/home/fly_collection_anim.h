#pragma once
// A self-contained burst of flying items (coins, diamonds or pieces) for a
// counter of one kind: copies of one item spread out from a point and curve
// into CollectionParent's origin, each destroyed as it lands. It hears the
// event "FlyCollectionAnim" (a FlyCollectionAnimInfo) while enabled; the
// owner of the counter sets the item builder and the parent.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

enum class FlyCollectionType { Coin = 0, Diamond = 1, Pieces = 2 };

struct FlyCollectionAnimInfo {
  FlyCollectionType FlyType = FlyCollectionType::Coin;
  glm::vec3 FlyStartPos{0.f};
  std::function<void()> CallBack;
  int CollectionNum = 0;
};

class FlyCollectionAnim : public Component {
 public:
  // Builds one flying item under the given parent and gives its image.
  using ItemBuilder = std::function<Image&(Node& parent)>;

  FlyCollectionType MyCollectionType = FlyCollectionType::Coin;
  ItemBuilder CollectionObj;
  Ref<Node> CollectionParent;

  void OnEnable() override;
  void OnDisable() override;

  // Flies the info's items when its kind is this flyer's.
  void PlayFlyAnim(const FlyCollectionAnimInfo& info);
  // `number` items from `startPos` (world); `action` runs `callbackDelayTime`
  // after the start, whether or not the items have landed.
  void StartCoinAnimationUpDialog(glm::vec3 startPos, int number, float callbackDelayTime,
                                  std::function<void()> action);
  void DoCoinAminationUpDialog(const std::vector<Ref<Image>>& items, float callbackDelayTime,
                               std::function<void()> action);

 private:
  void AddCoinAnimation(const struct EventInfo& e);
};
