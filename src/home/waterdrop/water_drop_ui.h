#pragma once
// The water-drop marker on a tile of the water-drop season: it pops in, bobs
// and glows while the tile waits, and bursts when the tile is taken, asking
// the level for a drop that flies to its collector. The tile view owns it
// and drives it.
#include <glm/glm.hpp>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_system.h"

class WaterDropUI : public Component {
 public:
  Ref<Node> m_Obj;
  Ref<Node> m_Rect;
  Ref<Image> m_Image;
  // Effects played as the marker pops in and as it bursts; when absent, a
  // short-lived one is made for each.
  Ref<Node> m_ShowParticle, m_HideParticle;
  // Where the marker sits on its tile; the bob moves up from here.
  glm::vec2 m_Rest{0.f};

  void OnDisable() override;
  void InitUI(bool unused = false);
  void PlayShowAni();
  void PlayLoopAni();
  void PlayHideAni();
  void PlayFindAni();
  tween::Tween DOColorFactor(float target, float seconds);
  float ColorFactor() const { return m_ColorFactor; }
  bool Animating() const { return m_Ani.IsActive(); }

 private:
  // Ends the running sequence at its end (its end step runs) and starts a
  // new one.
  tween::Sequence Replace();
  void SetColorFactor(float factor);
  void PlayEffect(Node* given, ParticleSystem& (*build)(Node&));
  void ClearEffects();
  static void Replay(Node* effect);

  tween::Sequence m_Ani;
  float m_ColorFactor = 0.f;
  std::vector<Ref<Node>> m_Made;  // short-lived effects made for this marker
};
