/*
 * Runs one booster button: it reads the booster's stock, and switches the badge, plus, check and
 * lock nodes to match. Stock events enter through OnRefreshPropCountUI and taps through
 * OnBtnClick; both can change the selection, which OnRefreshSelectUI then draws. The lock
 * overrides the rest: while it is set, count refreshes are skipped and the selection marks stay
 * hidden.
 */
#include "levelplay/btn_mahjong_prop.h"

#include <fmt/format.h>

#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/core/util_numbers.h"
#include "framework/data/level_manager.h"
#include "framework/media/audio_manager.h"
#include "levelplay/guide_levels.h"
#include "levelplay/level_dialogs.h"
#include "levelplay/prop_stock.h"
#include "levelplay/prop_time_limit_ui.h"
#include "levelplay/props_btn_icon.h"

namespace {
constexpr int kManyFrom = 100;

void Shown(const Ref<Node>& n, bool on) {
  if (n) n->SetActive(on);
}
// Reads the shown number back, so that the count animation starts from what the player sees. "99+"
// has to be caught first, as stoi would read it as 99; the target is returned instead and the
// counter stands still. Text without a leading number, or one too large for an int, gives 0.
int ReadCount(const std::string& text, int current) {
  if (text == "99+") return current;
  try {
    return std::stoi(text);
  } catch (...) {
    return 0;
  }
}
}  // namespace

void BtnMahjongProp::OnStart() {
  // An event without its data still refreshes the count, but without the animation.
  EventManager::Instance().RegisterEvent(events::UpdateGameProp, this, nullptr, [this](const EventInfo& e) {
    const auto* update = e.Get<GEvent_UpdateGameProp>();
    OnRefreshPropCountUI(update && update->UseAni);
  });
  if (Btn) Btn->onClick.Add(*this, [this] { OnBtnClick(); });
  // The countdown may end after this button is gone, so the action tests its reference first.
  if (TimeLimitUI)
    TimeLimitUI->FinishAction = [self = Ref<BtnMahjongProp>(this)] {
      if (self) self->TimeLimintFinish();
    };
  _isTimeLimit = false;
  OnRefreshSelectUI();
  OnRefreshPropCountUI(false);
}

void BtnMahjongProp::OnDestroy() {
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
}

void BtnMahjongProp::ResetSelect() {
  _select = false;
  OnRefreshSelectUI();
}

// Locking drops the selection without calling OnSelectAction. Unlocking picks the plus or the
// badge from the last stock that was read.
void BtnMahjongProp::SetLock(bool locked) {
  _IsLock = locked;
  Shown(Lock, locked);
  Shown(Bg, !locked);
  if (Btn) Btn->SetInteractable(!locked);
  UpdatePropsBtnIcon();
  if (locked) {
    Shown(ImgAdd, false);
    Shown(ImgCount, false);
    if (TimeLimitUI) TimeLimitUI->GoneUI();
    if (UnlockTxt)
      UnlockTxt->SetText(fmt::format("LVL {}", guide_levels::GetPropsCardUnlockLevel(_propType)));
    if (_select) _select = false;
    Shown(ImgSelect, false);
    Shown(SelectBg, false);
    return;
  }
  Shown(ImgAdd, _propCount <= 0);
  Shown(ImgCount, _propCount > 0);
}

// A free booster can be selected even with an empty stock.
bool BtnMahjongProp::IsFree() const {
  return guide_levels::IsPropsCardGuideLevel(_propType, LevelId) || _isTimeLimit;
}

void BtnMahjongProp::UpdatePropsBtnIcon() {
  const std::pair<PropType, Ref<PropsBtnIcon>*> sets[] = {
      {PropType::BombCard, &BmobPropsBtnIcon},           {PropType::GoldFishCard, &GoldFishPropsBtnIcon},
      {PropType::LightningCard, &LightningPropsBtnIcon}, {PropType::HintCard, &HintPropsBtnIcon},
      {PropType::SwapCard, &SwapPropsBtnIcon},           {PropType::AddTime, &AddTimePropsBtnIcon}};
  for (const auto& [type, set] : sets) {
    if (!*set) continue;
    if (type == _propType)
      (*set)->ShowIcon(_IsLock);
    else
      (*set)->GetNode().SetActive(false);
  }
}

// The first state that applies wins: locked, selected, time-limited, then the plain count.
void BtnMahjongProp::OnRefreshSelectUI() {
  if (_IsLock) {
    for (const Ref<Node>* n : {&ImgSelect, &SelectBg, &ImgCount}) Shown(*n, false);
    if (TimeLimitUI) TimeLimitUI->GoneUI();
    return;
  }
  if (TimeLimitUI) TimeLimitUI->SetSelect(_select);
  Shown(ImgSelect, _select);
  Shown(SelectBg, _select);
  if (_select) {
    Shown(ImgCount, false);
    return;
  }
  if (_isTimeLimit) {
    if (TimeLimitUI) TimeLimitUI->StartTimeLimit(GetTimeLimint());
    Shown(ImgCount, false);
    Shown(ImgAdd, false);
    return;
  }
  Shown(ImgCount, _propCount > 0);
  if (TimeLimitUI) TimeLimitUI->GoneUI();
}

// The flag must fall before the refresh, which would otherwise start the countdown again.
void BtnMahjongProp::TimeLimintFinish() {
  _isTimeLimit = false;
  _select = false;
  OnRefreshSelectUI();
}

// A booster without a stock entry keeps its last count. During a time limit the count is still
// updated, but nothing is redrawn.
void BtnMahjongProp::OnRefreshPropCountUI(bool useAni) {
  if (_IsLock) return;
  std::optional<int> stock = PropStock(LevelManager::Instance().GetPlayerData(), _propType);
  if (stock) _propCount = *stock;
  if (_isTimeLimit) return;
  Shown(ImgAdd, _propCount < 1);
  Shown(ImgCount, _propCount > 0 && !_select);
  if (TextCount) {
    if (!useAni) {
      TextCount->SetText(Dorvane::Util::GetPropsCountText(_propCount));
    } else {
      int from = ReadCount(TextCount->GetText(), _propCount);
      Ref<Text> text = TextCount;
      // The float is cut to a whole number: from 3 to 5 the label shows 3, 4 and, at the end, 5.
      // The label is tested at each step, as it may go before the counter ends.
      tween::Counter(*this, float(from), float(_propCount), kCountSeconds, [text](float v) {
        int n = static_cast<int>(v);
        if (text) text->SetText(n >= kManyFrom ? "99+" : std::to_string(n));
      });
    }
  }
  if (_propCount < 1) {
    _select = false;
    OnRefreshSelectUI();
  }
}

// The selection changes and is drawn before OnSelectAction hears of it. OnClickAction runs for
// every tap, also for one that opens the buy dialog.
void BtnMahjongProp::OnBtnClick() {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click);
  if (IsFree() || _propCount > 0) {
    _select = !_select;
    OnRefreshSelectUI();
    if (OnSelectAction) OnSelectAction(_select);
    if (_select) AnalyticsHook::Send("ChooseLevelFrontProp", {{"param", ToName(_propType)}});
  } else if (LevelDialogs::Get().openGetProp) {
    LevelDialogs::Get().openGetProp(_propType, DifficultyLevel);
  }
  if (OnClickAction) OnClickAction(_propType);
}
