#include "levelplay/panel_pop_transitions_anim.h"

#include "engine/anim/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/event_manager.h"

void PanelPopTransitionsAnim::OnInit(const IUIData* data) {
  EventManager::Instance().RegisterEvent("PlayOutTransition", this, nullptr,
                                         [this](const EventInfo&) { PlayOutAnim(); });
  const auto* open = dynamic_cast<const PanelPopTransitionsAnimData*>(data);
  _data = open ? *open : PanelPopTransitionsAnimData{};
  PlayInAnim();
}

void PanelPopTransitionsAnim::PlayInAnim() {
  if (TransitionsAnim) tween::Fade(*TransitionsAnim, 1.f, kInSeconds).From(0.f);
  Component::Invoke(kInSeconds, [this] {
    if (_data.EnterFinishCallBack) _data.EnterFinishCallBack();
  });
}

void PanelPopTransitionsAnim::PlayOutAnim() {
  if (TransitionsAnim) tween::Fade(*TransitionsAnim, 0.f, kOutSeconds);
  Component::Invoke(kOutSeconds, [this] {
    if (_data.QuitFinishCallBack) _data.QuitFinishCallBack();
    CloseSelf();
  });
}

void PanelPopTransitionsAnim::OnClose() { EventManager::Instance().RemoveAll(this); }
