/*
 * Copies a fish's world position to its follower each frame, for as long as the reference to the
 * fish holds.
 */
#include "aquarium/prototypes/fish_followers.h"

#include "engine/scene/node.h"

void FishShadow::SetData(FishEntity* fish) {
  // A null keeps the earlier target.
  if (fish) _fishEntity = Ref<FishEntity>(fish);
}

void FishShadow::OnFrame(float) {
  if (_fishEntity) GetNode().SetWorldPosition(_fishEntity->GetNode().WorldPosition());
}

void FishSpeechBubble::Appear(const std::string& Pic, FishEntity* FishToFollow, float _Duration) {
  GetNode().SetActive(true);
  Duration = _Duration;
  // Here a null drops the earlier fish, and the bubble stays where it is.
  Fish = FishToFollow ? Ref<FishEntity>(FishToFollow) : Ref<FishEntity>();
  if (Fish) GetNode().SetWorldPosition(Fish->GetNode().WorldPosition());
  if (BubbleContent) BubbleContent->SetSprite(Pic);
}

void FishSpeechBubble::OnFrame(float dt) {
  Duration -= dt;
  if (Fish) GetNode().SetWorldPosition(Fish->GetNode().WorldPosition());
}
