/*
 * Plays a touch ring that grows and fades over one fixed time, then returns itself to the asset
 * pool. Show restarts everything, since the same ring is used repeatedly.
 */
#include "home/down_effect.h"

#include "engine/anim/tween.h"
#include "engine/scene/build_scope.h"
#include "engine/ui/image.h"
#include "framework/media/assets_manager.h"

namespace {
constexpr float kSize = 110.f;
constexpr float kStartScale = 0.4f;
constexpr float kEndScale = 1.3f;
constexpr glm::vec4 kRingColor{1.f, 1.f, 1.f, 0.7f};
}  // namespace

Node& DownEffect::Build(Node& parent) {
  BuildScope scope;
  Node& node = parent.AddChild("DownEffect");
  node.SetSize({kSize, kSize});
  Image& ring = node.Add<Image>("kit/badge_dot");
  // Keeps the ring from catching touches meant for what lies below it.
  ring.raycastTarget = false;
  ring.SetColor(kRingColor);
  node.Add<DownEffect>().m_Rect = node;
  return node;
}

void DownEffect::Show(glm::vec3 world) {
  Node& node = GetNode();
  node.SetActive(true);
  node.SetWorldPosition(world);
  // Set after the world position, which would otherwise overwrite it.
  node.localPosition.z = 0.f;
  node.localScale = glm::vec3(kStartScale);
  tween::Scale(node, kEndScale, kRecycleSeconds);
  if (Image* ring = node.Get<Image>()) {
    // An earlier run left the ring fully faded, so its colour is restored before fading again.
    ring->SetColor(kRingColor);
    tween::Fade(*ring, 0.f, kRecycleSeconds);
  }
  Component::Invoke(kRecycleSeconds, [this] { Recycle(); });
}

void DownEffect::Recycle() {
  // A tween left running would go on scaling the node after its return.
  tween::Kill(GetNode());
  AssetsManager::Instance().RecycleDownEffect(GetNode());
}
