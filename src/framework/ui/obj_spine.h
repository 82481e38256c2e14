#pragma once
// One aquarium decoration shown as a cut-out animation inside the UI: placed
// and scaled from its catalogue row, looping its idle (or show) clip, playing
// the entrance and tap clips on request and going back to the loop after
// them, frozen while the decoration is not yet collected. Instances come
// from the assets manager's template.
#include "aquarium/tank/fish_config.h"
#include "engine/anim/clip_player.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

class ObjSpine : public Component {
 public:
  Ref<Node> RectSpine;
  Ref<ClipPlayer> m_Player;
  Ref<Button> Btn;

  void OnStart() override;
  void SetData(const DecorationConfig* config, CollectionStatus status);
  void ShowLoopAni();
  void Play();
  void Pause();
  void OnShow();
  void OnBtnClick();
  float EnterAniTime() const { return m_EnterAniTime; }
  float ClickAniTime() const { return m_ClickAniTime; }

 private:
  const DecorationConfig* m_Config = nullptr;
  float m_EnterAniTime = 0.f;
  float m_ClickAniTime = 0.f;
};
