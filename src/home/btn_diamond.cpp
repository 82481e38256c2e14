/*
 * Keeps the number on screen, m_Shown, apart from the balance that Coins works out, and moves the
 * first to the second. Events registered in OnStart lead to SetDiamondUI, which jumps or counts to
 * the balance, to a bounce of the counter, or to a burst of coins. A burst raises the counter
 * above dialogs and ends in FinishCollect, which starts the count and the icon punch and then runs
 * the caller's end action.
 */
#include "home/btn_diamond.h"

#include <any>
#include <cmath>
#include <string>

#include "engine/ui/canvas.h"
#include "framework/core/event_manager.h"
#include "framework/core/util_numbers.h"
#include "framework/data/level_manager.h"
#include "home/stars/level_star_manager.h"

namespace {
constexpr float kCountSeconds = 0.4f;
constexpr float kHitCountSeconds = 0.3f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kFlyStartScale = 1.2f;
constexpr float kFlyEndScale = 1.f;
constexpr glm::vec3 kPunch{0.2f, 0.2f, 0.2f};
constexpr float kPunchSeconds = 0.6f;
constexpr int kPunchVibrato = 4;
constexpr float kSettleSeconds = 0.1f;
constexpr int kFlyOrder = -1;

// Event keys: the listener's identity for removal.
constexpr char kAddKey = 0, kHitKey = 0, kCollectKey = 0, kGroupKey = 0;
}  // namespace

int BtnDiamond::Coins() const {
  // Chest coins not yet shown are in the balance but must not appear early: 500 coins with 100
  // withheld read as 400.
  int withheld = LevelStarManager::CheckInstance() ? LevelStarManager::Instance().UnshownChestCoins() : 0;
  return LevelManager::Instance().GetPlayerData().Coins - withheld;
}

void BtnDiamond::ShowValue(int value) {
  // Kept with the text, so the next count starts from the number the player sees, even halfway
  // through an earlier count.
  m_Shown = value;
  if (TextDiamond) TextDiamond->SetText(Dorvane::Util::GroupDigits(value));
}

void BtnDiamond::RefreshDiamond(const EventInfo& e) {
  const auto* add = e.Get<GEvent_AddDiamond>();
  // An event without its record refreshes at once, with no animation.
  SetDiamondUI(add && add->UseAni, add && add->UseIconAni);
}

void BtnDiamond::OnStart() {
  auto& bus = EventManager::Instance();
  bus.RegisterEvent(events::AddDiamond, this, &kAddKey, [this](const EventInfo& e) { RefreshDiamond(e); });
  bus.RegisterEvent(events::HitDiamond, this, &kHitKey, [this](const EventInfo& e) {
    const auto* hit = e.Get<GEvent_HitDiamond>();
    PlayHitAnim(hit && hit->UpdateText);
  });
  bus.RegisterEvent(events::CollectDiamondAni, this, &kCollectKey, [this](const EventInfo& e) {
    const int* count = e.At<int>(0);
    const glm::vec3* start = e.At<glm::vec3>(1);
    // Count and start are required; without them the event is dropped and its end action is not
    // run. The third value is optional.
    if (!count || !start) return;
    const auto* done = e.At<std::function<void()>>(2);
    CollectDiamondAni(*count, *start, done ? *done : std::function<void()>{});
  });
  bus.RegisterEvent(events::CollectGroupDiamondAni, this, &kGroupKey, [this](const EventInfo& e) {
    const auto* counts = e.At<std::vector<int>>(0);
    const auto* starts = e.At<std::vector<glm::vec3>>(1);
    if (!counts || !starts) return;
    const auto* done = e.At<std::function<void()>>(2);
    std::function<void()> end = done ? *done : std::function<void()>{};
    // Raised before the coins start, as for a single burst.
    AddCanvas();
    // The Ref is tested before the counter is touched. If the counter has gone, the caller's end
    // action runs alone.
    m_CollectItemAni->ShowGroupAni(*counts, *starts, kFlyStartScale, kFlyEndScale,
                                   [this, ref = Ref<BtnDiamond>(*this), end] {
                                     if (ref)
                                       FinishCollect(end);
                                     else if (end)
                                       end();
                                   });
  });
  // Replaces the template's number with the real balance, without a count.
  SetDiamondUI(false, false);
}

void BtnDiamond::OnDestroy() {
  // Takes off all four listeners in one call, since they share this owner.
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
  _fadeTween.Stop();
}

void BtnDiamond::SetDiamondUI(bool useAni, bool useIconAni) {
  int coins = Coins();
  if (!useAni) {
    // A count still running would write over the number set next.
    _textTween.Stop();
    ShowValue(coins);
    return;
  }
  _textTween.Stop();
  _textTween = tween::Counter(*this, static_cast<float>(m_Shown), static_cast<float>(coins), kCountSeconds,
                              [this](float v) { ShowValue(static_cast<int>(std::lround(v))); });
  // Reads the balance afresh, so coins that changed during the count show in the final number.
  _textTween.OnComplete(*this, [this] { ShowValue(Coins()); });
  if (!useIconAni || !Icon) return;
  // Killing a punch midway can leave the icon at an odd size, so the scale is put back to 1 before
  // the next one starts.
  tween::Kill(Icon->GetNode());
  Icon->GetNode().localScale = glm::vec3(1.f);
  // The punch lasts 0.6 seconds against 0.4 for the count, so the counter stays above dialogs
  // until the number has settled.
  tween::Punch(*Icon, tween::Property::Scale, kPunch, kPunchSeconds, kPunchVibrato, 1.f)
      .OnComplete(*this, [this] {
        tween::Scale(*Icon, 1.f, kSettleSeconds);
        DestroyCanvas();
      });
}

void BtnDiamond::SetDiamondTxt(int reduceNum) {
  _textTween.Stop();
  // With 1200 in the ledger after a grant of 200 this shows 1000, and a later animated
  // SetDiamondUI counts from 1000 to 1200.
  ShowValue(Coins() - reduceNum);
}

void BtnDiamond::Fade(bool show) {
  // Two fades at once would pull the alpha in opposite directions.
  _fadeTween.Stop();
  if (CanvasGroup) _fadeTween = tween::Fade(*CanvasGroup, show ? 1.f : 0.f, kFadeSeconds);
}

void BtnDiamond::AddCanvas() {
  // One extra canvas however many bursts overlap.
  if (m_HasCanvas) return;
  m_HasCanvas = true;
  ui::SetSorting(GetNode(), SortingLayer::UpDialog, kFlyOrder);
}

void BtnDiamond::DestroyCanvas() {
  // Makes a second call harmless, as the sorting is cleared only if AddCanvas set it.
  if (!m_HasCanvas) return;
  m_HasCanvas = false;
  ui::ClearSorting(GetNode());
}

void BtnDiamond::CollectDiamondAni(int count, glm::vec3 start, std::function<void()> done,
                                   std::optional<Rect> within) {
  AddCanvas();
  // The grant behind a burst is already in the ledger: its end action runs
  // even when this counter has gone in the meantime.
  m_CollectItemAni->ShowAni(
      count, start, kFlyStartScale, kFlyEndScale,
      [this, ref = Ref<BtnDiamond>(*this), done] {
        if (ref)
          FinishCollect(done);
        else if (done)
          done();
      },
      {}, within);
}

void BtnDiamond::FinishCollect(const std::function<void()>& done) {
  // The count only starts here; the end action follows at once and does not wait for it.
  SetDiamondUI(true, true);
  if (done) done();
}

void BtnDiamond::PlayHitAnim(bool updateText) {
  if (updateText)
    tween::Counter(*this, static_cast<float>(m_Shown), static_cast<float>(Coins()), kHitCountSeconds,
                   [this](float v) { ShowValue(static_cast<int>(std::lround(v))); });
  if (Icon) tween::Kill(Icon->GetNode());
  _textTween.Stop();
  // Works on the whole counter's node, not the icon: down to 0.8, up to 1.2 and back to 1 in 0.4
  // seconds altogether.
  auto seq = tween::NewSequence();
  seq.Append(tween::Scale(GetNode(), 0.8f, 0.2f));
  seq.Append(tween::Scale(GetNode(), 1.2f, 0.1f));
  seq.Append(tween::Scale(GetNode(), 1.f, 0.1f));
}
