/*
 * Drives one power-up button: its look, its taps and its shake. OnStart ties it to the button's
 * click and to four events, through which other code refreshes it, starts or stops the shake and
 * makes it clickable again. RefreshUI derives the look from the level, the stock and the
 * flashlight state. A tap goes to the matching handler of the level controller, and a true answer
 * blocks the button through SetClickState.
 */
#include "levelplay/game_prop_item.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/event_manager.h"
#include "framework/core/util_numbers.h"
#include "framework/data/level_manager.h"
#include "levelplay/game_controller.h"
#include "levelplay/guide_levels.h"
#include "levelplay/prop_stock.h"

namespace {
constexpr float kShakeLift = 20.f;
constexpr glm::vec3 kShakeScale{1.15f, 1.2f, 1.f};
// Equals the scale that Build gives the icon; with another value the icon would change size after
// its first shake.
constexpr float kRestScale = 1.15f;
constexpr float kShakeMoveSeconds = 0.3f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeBackSeconds = 0.1f;
constexpr float kShakePause = 2.f;
// Must agree with the level on which the controller charges nothing, or the button would show a
// price for a free use.
constexpr int kFreeHighlightLevel = 2;
// OnStart picks these by index, so their order is tied to the handlers there.
constexpr std::string_view kEvents[] = {events::UpdateGameProp, events::PropPlayShake, events::PropStopShake,
                                        events::ResetPopClick};

void Shown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}
// The count sits on its badge, which shows and hides with it.
void ShowCount(const Ref<Text>& text, bool shown) {
  // Hides the parent of the text node, so the text must not sit directly on the button, or the
  // whole button would vanish with the count.
  if (text && text->GetNode().Parent()) text->GetNode().Parent()->SetActive(shown);
}
// The handlers test this pointer before comparing, so an event without a power-up type is ignored.
const PropType* Named(const EventInfo& e) { return e.Get<PropType>(); }
}  // namespace

void GamePropItem::OnStart() {
  if (btn) btn->onClick.Add(*this, [this] { OnBtnCLick(); });
  auto& bus = EventManager::Instance();
  bus.RegisterEvent(kEvents[0], this, nullptr, [this](const EventInfo&) { RefreshUI(); });
  bus.RegisterEvent(kEvents[1], this, nullptr, [this](const EventInfo& e) {
    if (const PropType* t = Named(e); t && *t == type) IconDoShake(true);
  });
  bus.RegisterEvent(kEvents[2], this, nullptr, [this](const EventInfo& e) {
    // None stops the shake on every button, while starting a shake needs the exact type.
    if (const PropType* t = Named(e); t && (*t == type || *t == PropType::None)) IconDoShake(false);
  });
  bus.RegisterEvent(kEvents[3], this, nullptr, [this](const EventInfo& e) {
    if (const PropType* t = Named(e); t && *t == type) SetClickState(true);
  });
}

void GamePropItem::OnDestroy() {
  // The handlers capture this object, so they must be gone before it is. The check avoids asking
  // for an event manager that no longer exists.
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
}

int GamePropItem::GetNum() const {
  // The flashlight is bought with coins on use and has no stock to count.
  if (type == PropType::HighLight) return 0;
  return PropStock(LevelManager::Instance().GetPlayerData(), type).value_or(0);
}

void GamePropItem::RefreshUI() {
  // Without a controller the lock is judged for level 0.
  int level = gameController ? gameController->LevelId() : 0;
  if (guide_levels::IsLockPropsCard(type, level)) {
    isLock = true;
    if (UnlockTxt) UnlockTxt->SetText(fmt::format("LVL {}", guide_levels::GetPropsCardUnlockLevel(type)));
    Shown(LockObj, true);
    if (IconImg) IconImg->GetNode().SetActive(false);
    ShowCount(NumTxt, false);
    for (const Ref<Node>* n : {&FreeObj, &AddObj, &CoinObj}) Shown(*n, false);
    // A locked button stops here, since the code below would show the icon and count again.
    return;
  }
  isLock = false;
  Shown(LockObj, false);
  if (IconImg) IconImg->GetNode().SetActive(true);
  int n = GetNum();
  if (NumTxt) {
    NumTxt->SetText(Dorvane::Util::GetPropsCountText(n));
    ShowCount(NumTxt, true);
  }
  Shown(AddObj, n == 0);
  // From here on only the flashlight is handled. Its count of 0 has just switched on the plus sign
  // and the badge, which are replaced by the free or coin pill.
  if (type != PropType::HighLight || !gameController) return;
  bool free = gameController->MGameData().LevelId == kFreeHighlightLevel;
  Shown(FreeObj, free);
  Shown(CoinObj, !free);
  Shown(AddObj, false);
  ShowCount(NumTxt, false);
  const GameData& data = gameController->MGameData();
  // Has to follow the pills above: SetClickState(false) hides both, so a flashlight that is
  // already on shows no price.
  if (data.GetIsAutoHighLightLevel() || data.IsUseHighLightProp) SetClickState(false);
}

// Making the button clickable again lifts the cover but doesn't bring a price pill back; RefreshUI
// does that.
void GamePropItem::SetClickState(bool clickable) {
  if (btn) btn->SetInteractable(clickable);
  if (!clickable) {
    Shown(FreeObj, false);
    Shown(CoinObj, false);
  }
  Shown(ClickMask, !clickable);
}

void GamePropItem::OnBtnCLick() {
  // Requiring the Start state drops taps while the controller is locked, such as during the
  // flashlight effect, and after the game is over.
  if (!gameController || isLock || gameController->GetGameState() != GameState::Start) return;
  GameController& c = *gameController;
  bool used = false;
  switch (type) {
    case PropType::Hint:
      used = c.OnClickPropHintBtn();
      break;
    case PropType::Bomb:
      used = c.OnClickPropBombBtn();
      break;
    case PropType::Shuffle:
      used = c.OnClickPropShuffleBtn();
      break;
    case PropType::Frozen:
      used = c.OnClickPropFrozenBtn();
      break;
    case PropType::HighLight:
      used = c.OnClickPropHighLightBtn();
      break;
    default:
      break;
  }
  IconDoShake(false);
  if (gameController) gameController->HidePropsGuide(type);
  // When the tap only opened a shop, used is false and the button stays clickable. After a real
  // use it stays blocked until an event such as ResetPopClick for this type frees it.
  if (used) SetClickState(false);
}

void GamePropItem::IconDoShake(bool show) {
  if (!IconImg) return;
  Node& icon = IconImg->GetNode();
  if (!show) {
    // No running sequence means the icon is already at rest, so repeated stop calls do nothing.
    if (!sq) return;
    sq.Stop();
    sq = {};
    // A stop can catch the icon in mid-move, so position, rotation and scale are put back by hand.
    icon.SetAnchoredPosition(glm::vec2(0.f));
    icon.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    icon.localScale = glm::vec3(kRestScale);
    return;
  }
  // A shake that is already running goes on undisturbed instead of starting over.
  if (sq) return;
  isShake = true;
  Ref<Node> ref(icon);
  // One round lifts and stretches the icon for 0.3 s, shakes it for 0.5 s, lowers it for 0.3 s,
  // then rests for 2 s: about 3.1 s with the short fade. The callback turns the icon upright in
  // 0.1 s while it is being lowered. The rounds repeat without end until IconDoShake(false).
  sq = tween::NewSequence();
  sq.Append(tween::AnchorMoveY(icon, kShakeLift, kShakeMoveSeconds))
      .Join(tween::Scale(icon, kShakeScale, kShakeMoveSeconds))
      .Append(tween::Shake(icon, tween::Property::Rotation, {0.f, 0.f, 90.f}, kShakeSeconds, 5))
      .AppendCallback(*this,
                      [ref] {
                        if (ref) tween::Rotate(*ref, glm::vec3(0.f), kShakeBackSeconds);
                      })
      .Append(tween::AnchorMoveY(icon, 0.f, kShakeMoveSeconds))
      .Join(tween::Scale(icon, kRestScale, kShakeMoveSeconds))
      .Append(tween::Fade(*IconImg, 1.f, 0.01f))
      .AppendInterval(kShakePause)
      .Loops(-1);
}
