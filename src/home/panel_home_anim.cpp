/*
 * Runs the home screen's motion: the four edges slide in on entry and out on exit, and buttons and
 * icons bounce when the bus asks for it. PlayEnterAni always ends in OnAniComplete, which lowers
 * the click mask and announces HomeAniFinish, whether or not the edges visibly slide. The scene
 * the player came from decides where the pop-up queue starts: in OnAniComplete after a level, in
 * OnLoadingToMainScene after the enter scene.
 */
#include "engine/ui/canvas_group.h"
#include "framework/core/event_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/startup/main_scene_manager.h"
#include "framework/ui/auto_pop_ui_manager.h"
#include "home/panel_home.h"

namespace {
constexpr float kEnterDelay = 0.5f;
constexpr float kEdgeSeconds = 0.4f;
constexpr float kLeftDelay = 0.3f;
constexpr float kInstant = 0.01f;
constexpr float kOffScreen = 600.f;
constexpr float kBootPopDelay = 0.5f;
constexpr glm::vec3 kGameBtnPunch{0.05f, 0.f, 0.f};
constexpr glm::vec3 kPropPunch{0.2f, 0.2f, 0.2f};
constexpr int kBombCard = 111, kLightningCard = 114;
constexpr float kFishListSteps[] = {0.8f, 1.1f, 1.f};
constexpr float kFishListStepSeconds = 0.1f;
// The experience mark: it waits, pops up, drops a little, then flies the
// path and shrinks out of sight near its end.
constexpr float kExpWait = 0.8f;
constexpr float kExpPopSeconds = 0.1f;
constexpr float kExpDrop = 20.f;
constexpr float kExpDropSeconds = 0.2f;
constexpr float kExpPathSeconds = 0.6f;
constexpr float kExpFadeAt = 1.5f;
constexpr float kExpFadeSeconds = 0.2f;
constexpr float kExpEndScale = 0.4f;
}  // namespace

void PanelHome::PlayEnterAni(bool animate) {
  float seconds = animate ? kEdgeSeconds : kInstant;
  if (animate) {
    // The edges wait off screen, then come in.
    RectTop->SetAnchoredPosition({0.f, kOffScreen});
    RectButtom->SetAnchoredPosition({0.f, -kOffScreen});
    RectLeft->SetAnchoredPosition({-kOffScreen, 0.f});
    RectRight->SetAnchoredPosition({kOffScreen, 0.f});
  }
  auto seq = tween::NewSequence();
  Ease ease = animate ? Ease::OutBack : Ease::Linear;
  seq.Append(tween::AnchorMoveY(*RectTop, 0.f, seconds).Ease(ease));
  seq.Join(tween::AnchorMoveY(*RectButtom, 0.f, seconds).Ease(ease));
  // The left column starts 0.3 s after the other edges and so sets the length: 0.5 s of lead, 0.3
  // s of delay and 0.4 s of travel put OnAniComplete at 1.2 s.
  seq.Join(tween::AnchorMoveX(*RectLeft, 0.f, seconds).Ease(ease).Delay(animate ? kLeftDelay : 0.f));
  seq.Join(tween::AnchorMoveX(*RectRight, 0.f, seconds).Ease(ease));
  seq.AppendCallback(*this, [this] { OnAniComplete(); });
  // Prepending shifts the whole sequence, the callback included, so the mask stays up through the
  // wait as well.
  if (animate) seq.PrependInterval(kEnterDelay);
}

void PanelHome::OnAniComplete() {
  m_ClickMask->SetActive(false);
  if (MainSceneManager::Instance().LastScene == GameScene::GameScene)
    AutoPopUIManager::Instance().CheckAutoPop();
  EventManager::Instance().TriggerEvent(events::HomeAniFinish);
}

void PanelHome::OnLoadingToMainScene() {
  EventManager::Instance().TriggerEvent(events::PlayOutTransition);
  // LastScene is read when the half second is over, not when the event arrives.
  Component::Invoke(kBootPopDelay, [] {
    if (MainSceneManager::Instance().LastScene == GameScene::EnterScene)
      AutoPopUIManager::Instance().CheckAutoPop();
  });
}

// Leaves the edges where an animated PlayEnterAni puts them at its start. It neither raises the
// click mask nor reports its end.
void PanelHome::PlayExitAni() {
  auto seq = tween::NewSequence();
  seq.Append(tween::AnchorMoveY(*RectTop, kOffScreen, kEdgeSeconds).Ease(Ease::InBack));
  seq.Join(tween::AnchorMoveY(*RectButtom, -kOffScreen, kEdgeSeconds).Ease(Ease::InBack));
  seq.Join(tween::AnchorMoveX(*RectLeft, -kOffScreen, kEdgeSeconds).Ease(Ease::InBack));
  seq.Join(tween::AnchorMoveX(*RectRight, kOffScreen, kEdgeSeconds).Ease(Ease::InBack));
}

void PanelHome::PlayGameBtnAni() {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::get_reward);
  Node& button = BtnGame->GetNode();
  // A punch swings around the scale it finds, so a running one is stopped and the scale reset
  // first; otherwise quick repeats would start from a half-swung button.
  tween::Kill(button);
  button.localScale = glm::vec3(1.f);
  // Switching the node off and on makes the effect start over if it is still showing from the last
  // call.
  BtnGameFx->SetActive(false);
  BtnGameFx->SetActive(true);
  tween::Punch(button, tween::Property::Scale, kGameBtnPunch, 0.5f, 6, 1.f).OnComplete(*this, [this] {
    BtnGameFx->SetActive(false);
    BtnGame->GetNode().localScale = glm::vec3(1.f);
  });
}

void PanelHome::OnRefreshGameProps() {
  tween::Punch(*BtnGame, tween::Property::Scale, kPropPunch, 1.f, 4, 1.f).OnComplete(*this, [this] {
    BtnGame->GetNode().localScale = glm::vec3(1.f);
  });
}

void PanelHome::CollectPropAni(int code, int count, glm::vec3 start) {
  // Codes other than these two have no icon here and are ignored.
  if (code != kBombCard && code != kLightningCard) return;
  m_CollectPropAni->SetSprite(code == kBombCard ? m_BombSprite : m_LightningSprite);
  m_CollectPropAni->ShowAni(count, start, 1.f, 1.f, {});
}

void PanelHome::PlayFishListBtnAni() {
  auto seq = tween::NewSequence();
  for (float scale : kFishListSteps) seq.Append(tween::Scale(*BtnFishList, scale, kFishListStepSeconds));
  seq.OnComplete(*this, [this] { BtnFishList->GetNode().localScale = glm::vec3(1.f); });
}

void PanelHome::DoPlayerLevelExpAni() {
  if (!ObjExp || ExpPathArr.empty()) return;
  Node& mark = *ObjExp;
  tween::Kill(mark);
  std::vector<glm::vec3> path;
  // The path is tweened in the parent's local space, so the world points are converted first.
  // Unset points are skipped, and with none left the mark does not move.
  for (const Ref<Node>& point : ExpPathArr)
    if (point) path.push_back(mark.Parent()->WorldToLocal(point->WorldPosition()));
  if (path.empty()) return;
  auto* group = mark.Get<CanvasGroup>();
  mark.localPosition = path.front();
  mark.localScale = glm::vec3(0.f);
  if (group) group->alpha = 1.f;
  mark.SetActive(true);
  auto seq = tween::NewSequence();
  seq.AppendInterval(kExpWait);
  seq.Append(tween::Scale(mark, 1.f, kExpPopSeconds).Ease(Ease::OutQuad));
  seq.Append(tween::LocalMoveY(mark, path.front().y - kExpDrop, kExpDropSeconds).Ease(Ease::OutQuad));
  seq.Append(tween::Path(mark, path, kExpPathSeconds, tween::PathType::CatmullRom).Ease(Ease::OutQuad));
  // Inserted at a fixed time, so it overlaps the flight: the wait ends at 0.8 s, the pop at 0.9,
  // the drop at 1.1 and the path at 1.7. Shrinking and fading run from 1.5 to 1.7 and finish with
  // it. A change to any earlier duration means adjusting kExpFadeAt too.
  seq.Insert(kExpFadeAt, tween::Scale(mark, kExpEndScale, kExpFadeSeconds));
  if (group) seq.Insert(kExpFadeAt, tween::Fade(*group, 0.f, kExpFadeSeconds));
  // The mark may be destroyed before the sequence ends, so the callback holds a Ref and tests it
  // rather than using the plain reference.
  Ref<Node> done(&mark);
  seq.OnComplete(*this, [done] {
    if (!done) return;
    if (auto* g = done->Get<CanvasGroup>()) g->alpha = 0.f;
    done->localScale = glm::vec3(1.f);
    done->SetActive(false);
  });
}
