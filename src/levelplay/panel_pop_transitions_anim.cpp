/*
 * Runs the cover in two halves: opening the panel plays the in clip and then the enter callback,
 * while a later PlayOutTransition event plays the out clip, runs the quit callback and closes the
 * panel.
 */
#include "levelplay/panel_pop_transitions_anim.h"

#include "engine/anim/clip_player.h"
#include "engine/core/log.h"
#include "framework/core/event_manager.h"

void PanelPopTransitionsAnim::OnInit(const IUIData* data) {
  EventManager::Instance().RegisterEvent(events::PlayOutTransition, this, nullptr,
                                         [this](const EventInfo&) { PlayOutAnim(); });
  const auto* open = dynamic_cast<const PanelPopTransitionsAnimData*>(data);
  // Null data, or data of another type, leaves both callbacks empty, which is why each step tests
  // its callback first.
  _data = open ? *open : PanelPopTransitionsAnimData{};
  PlayInAnim();
}

bool PanelPopTransitionsAnim::PlayClip(const char* name, int track) {
  if (!TransitionsAnim || !TransitionsAnim->HasClip(name)) {
    logging::Error("transition: the animation '{}' cannot be set", name);
    return false;
  }
  TransitionsAnim->Play(name, track);
  return true;
}

// Without its animation the step runs at once, so a level start never hangs.
void PanelPopTransitionsAnim::PlayInAnim() {
  auto enter = [this] {
    if (_data.EnterFinishCallBack) _data.EnterFinishCallBack();
  };
  if (!PlayClip(KeyIn, 0)) return enter();
  Component::Invoke(kInSeconds, enter);
}

void PanelPopTransitionsAnim::PlayOutAnim() {
  auto quit = [this] {
    // The callback is stored in this panel, so it runs before the panel closes itself.
    if (_data.QuitFinishCallBack) _data.QuitFinishCallBack();
    CloseSelf();
  };
  if (!PlayClip(KeyOut, 1)) return quit();
  Component::Invoke(kOutSeconds, quit);
}

void PanelPopTransitionsAnim::OnClose() { EventManager::Instance().RemoveAll(this); }
