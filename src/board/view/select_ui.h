#pragma once
// The looks laid over one tile: the click bounce, the selection frame and
// colour, the same-face colour, the hint (frame, glow and an endless shake)
// and the pulsing auto-hint. Each tile view carries one; the view forwards
// its selection and hint calls here.
#include <glm/vec4.hpp>

#include "engine/anim/clip_player.h"
#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Image;

class SelectUI : public Component {
 public:
  Ref<Node> m_PosContent;
  Ref<Node> m_TurnContent;
  Ref<Node> m_CardUI;
  Ref<Image> HintBg;
  Ref<Image> HintGlow;
  Ref<Image> m_ShowImage;
  Ref<Node> m_SelectObj;
  Ref<Image> m_AutoHintImage;
  Ref<ClipPlayer> m_HintSpine;  // the hint's frame, glow and sparkles
  // A warm gold wash under the gold frame: blue would read as the goal
  // face's glow or as ice.
  glm::vec4 m_ClickColor{1.f, 176.f / 255.f, 32.f / 255.f, 104.f / 255.f};
  glm::vec4 m_ForkColor{184.f / 255.f, 192.f / 255.f, 0.f, 80.f / 255.f};
  float Time1 = 0.2f, Time2 = 0.15f, Time3 = 0.1f, Time4 = 0.1f;
  float MoveTopTime = 0.15f, MoveBottomTime = 0.2f;
  int MoveValue = 40;
  float RotateValue = 15.f;
  float punchDuration = 0.3f;
  float elasticity = 1.f;
  int vibrato = 1;
  int punchValue = 10;

  void InitUI();
  void PlayClickAni();
  void RefreshSelectState(bool isSelect);
  void RefreshSameState(bool isShow);
  void RefreshHintState(bool isHint, bool isWarm);
  void PlayHintSpineAnim();
  void CloseHintSpineAnim(bool playAnim);
  void CloseHintSpineAnim();
  void HintShake(bool isHint);
  void RefreshAutoHintState(bool isHint);
  void FindMultilayerCard(glm::vec3 targetPos, float scale, float waitTime, float moveTime,
                          std::function<void()> completeAction);
  void UpdateLeafUI(bool isTurnOver);
  bool HintShown() const;

 private:
  tween::Sequence m_ClickAni, m_HintSpineAni, m_HintShakeAni, m_AutoHintSequence;
  glm::vec3 m_ShakeRest{0.f};
};
