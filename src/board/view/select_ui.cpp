/*
 * Animates the feedback on a tile: selection, a same-tile mark, hints, the flight of a multilayer
 * tile and the face under a leaf. Position and click scale go to m_PosContent, rotation to
 * m_TurnContent and the face's own scale to m_CardUI, so effects on different nodes can overlap.
 * Click, hint and auto-hint sequences are kept in members and stopped before they start anew; a
 * hint runs a spine clip and a shake side by side.
 */
#include "board/view/select_ui.h"

#include "engine/ui/image.h"

namespace {
constexpr glm::vec4 kAutoHintColor{184.f / 255.f, 192.f / 255.f, 0.f, 35.f / 255.f};
constexpr float kAutoHintPeak = 80.f / 255.f;
constexpr float kFastClose = 40.f;  // a hint that ends by itself closes at once
constexpr float kLeafFaceScale = 0.5f;
constexpr float kLeafTime = 0.2f;

void Show(const Ref<Image>& image, bool on) {
  if (image) image->GetNode().SetActive(on);
}
}  // namespace

void SelectUI::InitUI() {
  if (m_PosContent) m_PosContent->localPosition = glm::vec3(0.f), m_PosContent->localScale = glm::vec3(1.f);
  if (m_TurnContent) m_TurnContent->SetEulerAngles(glm::vec3(0.f));
  if (m_CardUI) m_CardUI->localScale = glm::vec3(1.f);
}

void SelectUI::PlayClickAni() {
  m_ClickAni.Stop(true);
  if (!m_PosContent) return;
  Node& n = *m_PosContent;
  m_ClickAni = tween::NewSequence();
  // One pulse of 0.1 + 0.13 + 0.07 = 0.3 s: up to 1.1, a slight dip to 0.95, then back to 1.
  m_ClickAni.Append(tween::Scale(n, 1.1f, 0.1f).Ease(Ease::InOutQuart))
      .Append(tween::Scale(n, 0.95f, 0.13f).Ease(Ease::InOutQuart))
      .Append(tween::Scale(n, 1.f, 0.07f).Ease(Ease::InOutQuart))
      .OnComplete(*this, [this] {
        if (m_PosContent) m_PosContent->localScale = glm::vec3(1.f);
        m_ClickAni = {};
      });
}

void SelectUI::RefreshSelectState(bool isSelect) {
  if (m_SelectObj) m_SelectObj->SetActive(isSelect);
  // The same image serves RefreshSameState in another colour, so the last call decides the colour
  // and switching either state off hides it for both.
  Show(m_ShowImage, isSelect);
  if (isSelect && m_ShowImage) m_ShowImage->SetColor(m_ClickColor);
}

void SelectUI::RefreshSameState(bool isShow) {
  if (!isShow) {
    Show(m_ShowImage, false);
    return;
  }
  PlayClickAni();
  Show(m_ShowImage, true);
  if (m_ShowImage) m_ShowImage->SetColor(m_ForkColor);
}

// isWarm matters only when a hint ends: true plays the exit at normal speed, false rushes it.
void SelectUI::RefreshHintState(bool isHint, bool isWarm) {
  if (isHint)
    PlayHintSpineAnim();
  else
    CloseHintSpineAnim(isWarm);
  HintShake(isHint);
}

bool SelectUI::HintShown() const { return HintBg && HintBg->GetNode().ActiveSelf(); }

// In, then held: the held clip lies on the second track over the first.
void SelectUI::PlayHintSpineAnim() {
  Show(HintBg, true);
  Show(HintGlow, true);
  // A close still under way would later reach the callback that hides the background and glow
  // shown above.
  m_HintSpineAni.Stop(true);
  if (!m_HintSpine) return;
  m_HintSpine->SetSpeed(1.f);
  m_HintSpine->ClearTracks();
  m_HintSpine->Play("ruchang", 0, false);
  m_HintSpine->Play("xuanzhong", 1, true);
}

void SelectUI::CloseHintSpineAnim(bool playAnim) {
  float t = playAnim ? 1.f : kFastClose;
  m_HintSpineAni.Stop(true);
  m_HintSpineAni = tween::NewSequence();
  m_HintSpineAni.AppendCallback(*this, [this, t] {
    if (!m_HintSpine) return;
    m_HintSpine->SetSpeed(t);
    m_HintSpine->ClearTracks();
    m_HintSpine->Play("chuchang", 0, false);
  });
  // Time for the exit clip at speed t, at most one second: normal speed gives 4 / 1, cut to 1 s,
  // and the fast close gives 4 / 40 = 0.1 s.
  m_HintSpineAni.AppendInterval(std::min(4.f / t, 1.f));
  m_HintSpineAni.AppendCallback(*this, [this] { CloseHintSpineAnim(); });
  m_HintSpineAni.OnComplete(*this, [this] {
    // The fast close leaves the spine at speed 40, which must not carry over to later clips.
    if (m_HintSpine) m_HintSpine->SetSpeed(1.f);
    m_HintSpineAni = {};
  });
}

void SelectUI::CloseHintSpineAnim() {
  if (m_HintSpine) m_HintSpine->ClearTracks(), m_HintSpine->SetToSetupPose();
  Show(HintBg, false);
  Show(HintGlow, false);
}

void SelectUI::HintShake(bool isHint) {
  if (m_HintShakeAni) {
    m_HintShakeAni.Stop();
    if (m_TurnContent) m_TurnContent->SetEulerAngles(glm::vec3(0.f));
    // Put back before the rest position is read again below. Otherwise a restart in mid-lift would
    // take the raised height as rest, and the tile would climb with each hint.
    if (m_PosContent) m_PosContent->localPosition = m_ShakeRest;
    m_HintShakeAni = {};
  }
  if (!isHint || !m_PosContent || !m_TurnContent) return;
  Node& pos = *m_PosContent;
  Node& turn = *m_TurnContent;
  m_ShakeRest = pos.localPosition;
  float y = m_ShakeRest.y;
  // Each round lifts the tile, swings it, drops it with a bounce and rests for a second. The swing
  // dies down: a RotateValue of 10 gives -10, 10, -5, 0.
  m_HintShakeAni = tween::NewSequence();
  m_HintShakeAni.Append(tween::LocalMoveY(pos, y + MoveValue, MoveTopTime))
      .Append(tween::Rotate(turn, {0, 0, -RotateValue}, Time1))
      .Append(tween::Rotate(turn, {0, 0, RotateValue}, Time2))
      .Append(tween::Rotate(turn, {0, 0, -0.5f * RotateValue}, Time3))
      .Append(tween::Rotate(turn, {0, 0, 0}, Time4))
      .Append(tween::LocalMoveY(pos, y, MoveBottomTime).Ease(Ease::InQuint))
      .Append(tween::Punch(pos, tween::Property::Position, {0, float(punchValue), 0}, punchDuration, vibrato,
                           elasticity))
      .AppendInterval(1.f)
      .Loops(-1);
}

void SelectUI::RefreshAutoHintState(bool isHint) {
  m_AutoHintSequence.Stop(true);
  if (!m_AutoHintImage) return;
  Show(m_AutoHintImage, isHint);
  if (!isHint) return;
  m_AutoHintImage->SetColor(kAutoHintColor);
  // The alpha climbs from 35/255 to 80/255 and falls back, one second each way. Ending on the
  // starting value keeps the loop free of a jump.
  m_AutoHintSequence = tween::NewSequence();
  m_AutoHintSequence.Append(tween::Fade(*m_AutoHintImage, kAutoHintPeak, 1.f))
      .Append(tween::Fade(*m_AutoHintImage, kAutoHintColor.a, 1.f))
      .Loops(-1)
      .OnComplete(*this, [this] { m_AutoHintSequence = {}; });
}

void SelectUI::FindMultilayerCard(glm::vec3 targetPos, float scale, float waitTime, float moveTime,
                                  std::function<void()> completeAction) {
  if (!m_PosContent || !m_CardUI) return;
  auto seq = tween::NewSequence();
  // The shrink is joined to the move, so both end together and the callback comes after them. The
  // target is divided by scale, which must not be zero: a scale of 0.5 gives 0.3 / 0.5 = 0.6.
  seq.AppendInterval(waitTime)
      .Append(tween::Move(*m_PosContent, targetPos, moveTime))
      .Join(tween::Scale(*m_CardUI, 0.3f / scale, moveTime));
  if (completeAction) seq.AppendCallback(*this, std::move(completeAction));
}

void SelectUI::UpdateLeafUI(bool isTurnOver) {
  if (!m_CardUI) return;
  Node& face = *m_CardUI;
  // Each direction names its own start value, so the face jumps to full or half size first,
  // whatever scale an earlier tween left.
  if (isTurnOver)
    tween::Scale(face, kLeafFaceScale, kLeafTime).From(1.f).Ease(Ease::InBack);
  else
    tween::Scale(face, 1.f, kLeafTime).From(kLeafFaceScale).Ease(Ease::OutBack);
}
