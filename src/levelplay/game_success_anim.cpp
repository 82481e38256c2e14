/*
 * Runs the win panel from its pop-in to the Continue button. PlaySuccessAnim fills in the texts
 * and stars, then starts timed calls for the sounds and the finale, beside a sequence that pops
 * the stars and grows the rows. That sequence ends in OnSequenceEnd, which hands the reveal of
 * Continue to the coin flight, or runs it at once when there is none. A tap on Continue sets
 * IsSuccessAniFinish, which PlaySuccessAnim clears at its start.
 */
#include "levelplay/game_success_anim.h"

#include <fmt/format.h>

#include "engine/anim/clip_player.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/core/event_manager.h"
#include "framework/core/util_time.h"
#include "framework/data/level_manager.h"
#include "framework/data/status_manager.h"
#include "framework/media/audio_manager.h"
#include "levelplay/level_dialogs.h"

namespace {
constexpr int kWaterRowFromLevel = 12;
// Counted from each star's own pop, so the three sounds fall at 2.83, 2.99 and 3.16 s.
constexpr float kStarSoundAt = 2.83f;
constexpr float kAllStarsAt = 3.f;
constexpr float kStarGap = 0.16f;
// Counted from the start of the sequence, not from the second star.
constexpr float kThirdStarAt = 0.33f;
constexpr float kRowsWait = 1.5f;
constexpr float kRowSeconds = 0.5f;
constexpr float kRowDelay = 0.3f;
constexpr float kTipsFadeSeconds = 0.2f;
constexpr float kStarPopSeconds = 0.3f;
constexpr float kPanelPopSeconds = 0.3f;
constexpr float kPanelPopFrom = 0.7f;

void StarSound(int index) {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::level_complete_star, std::to_string(index));
}
}  // namespace

void GameSuccessAnim::OnStart() {
  if (!ContinueBtn) return;
  ContinueBtn->GetNode().SetActive(false);
  ContinueBtn->onClick.Add(*this, [this] { ContinueBtnClick(); });
}

void GameSuccessAnim::PlaySuccessAnim(int seconds, int stars, int coins) {
  IsSuccessAniFinish = false;
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::level_complete_sound);
  int water = LevelManager::Instance().LevelSuccessGetWater();
  if (WaterTrans && StatusManager::CurrentMaxLevel() > kWaterRowFromLevel && water > 0) {
    WaterTrans->SetActive(true);
    if (WaterTxt) WaterTxt->SetText(fmt::format("+{}", water));
  }
  if (TimeTxt) TimeTxt->SetText(Dorvane::Util::ToTimeFormat(seconds));
  if (CoinTxt) CoinTxt->SetText(fmt::format("+{}", coins));
  if (m_CompleteObj) m_CompleteObj->SetActive(true);
  if (m_Content) tween::Scale(*m_Content, 1.f, kPanelPopSeconds).From(kPanelPopFrom).Ease(Ease::OutBack);
  // With two stars, places 0 and 1 show the lit drawing and place 2 the unlit one.
  for (size_t i = 0; i < StarObjs.size(); ++i) {
    bool lit = static_cast<int>(i) < stars;
    if (StarObjs[i]) StarObjs[i]->SetActive(lit);
    if (i < UnStarObjs.size() && UnStarObjs[i]) UnStarObjs[i]->SetActive(!lit);
  }
  // Pops the slot that holds both drawings, so an unearned star pops as well, only without its
  // sound.
  auto showStar = [this](size_t i) {
    if (i >= StarAnimators.size() || !StarAnimators[i]) return;
    StarAnimators[i]->SetActive(true);
    tween::Scale(*StarAnimators[i], 1.f, kStarPopSeconds).From(0.f).Ease(Ease::OutBack);
  };
  if (stars == 3)
    Invoke(kAllStarsAt, [this] {
      if (AllStarAnimators) AllStarAnimators->SetState(kAllStarsState);
    });
  showStar(0);
  if (stars > 0) Invoke(kStarSoundAt, [] { StarSound(1); });
  auto seq = tween::NewSequence();
  seq.InsertCallback(kStarGap, *this, [this, showStar, stars] {
    showStar(1);
    if (stars > 1) Invoke(kStarSoundAt, [] { StarSound(2); });
  });
  seq.InsertCallback(kThirdStarAt, *this, [this, showStar, stars] {
    showStar(2);
    if (stars > 2) Invoke(kStarSoundAt, [] { StarSound(3); });
  });
  // The inserted star at 0.33 s already stretches the sequence to there.
  seq.AppendInterval(kRowsWait);
  // The time row starts at 0.33 + 1.5 = 1.83 s. Coins and water run beside it, 0.3 s behind, so
  // the rows are done at about 2.63 s, before the first star sound.
  if (TimeTrans) seq.Append(tween::Scale(*TimeTrans, 1.f, kRowSeconds).Ease(Ease::OutBack));
  if (CoinTrans) seq.Join(tween::Scale(*CoinTrans, 1.f, kRowSeconds).Ease(Ease::OutBack).Delay(kRowDelay));
  if (WaterTrans) seq.Join(tween::Scale(*WaterTrans, 1.f, kRowSeconds).Ease(Ease::OutBack).Delay(kRowDelay));
  seq.OnComplete(*this, [this, coins] { OnSequenceEnd(coins); });
}

void GameSuccessAnim::OnSequenceEnd(int coins) {
  EventManager::Instance().TriggerEvent(events::ChangeBgColor);
  glm::vec3 from = CoinIcon ? CoinIcon->WorldPosition() : glm::vec3(0.f);
  // Continue takes taps once its tips have faded in.
  auto reveal = [self = Ref<GameSuccessAnim>(this)] {
    // This may run later, from the coin flight, so it checks that the panel still exists.
    if (!self) return;
    auto show = [self] {
      if (self && self->ContinueBtn) self->ContinueBtn->GetNode().SetActive(true);
    };
    if (self->ContinueTips)
      tween::Fade(*self->ContinueTips, 1.f, kTipsFadeSeconds).OnComplete(*self, show);
    else
      show();
  };
  // With no coins or no handler the reveal must run from here, or Continue would stay hidden.
  auto& open = LevelDialogs::Get().openRewardFly;
  if (open && coins > 0)
    open(coins, from, Face(), reveal);
  else
    reveal();
}

std::optional<Rect> GameSuccessAnim::Face() const {
  const Node* face = m_Content ? m_Content->Find("Body") : nullptr;
  if (!face) return std::nullopt;
  Rect local = face->LocalRect();
  // A transform can swap which corner is lower, so min and max are taken again in world space.
  glm::vec2 a(face->LocalToWorld({local.min, 0.f})), b(face->LocalToWorld({local.max, 0.f}));
  return Rect{glm::min(a, b), glm::max(a, b)};
}

void GameSuccessAnim::HideAni() {
  if (m_CompleteObj) m_CompleteObj->SetActive(false);
}
