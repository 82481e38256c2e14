/*
 * Steps the tutorial through the level from the board's events. OnEnterAnimStart arms the pair or
 * the flower and season guide by level, OnEnterAnimComplete runs its first step, and the selection
 * and match hooks each move it on, so a step number stands for a count of events. Power-up, dialog
 * and goal guides stand apart, each with a flag that its hide method tests and clears. They all
 * share one toast, one hand, one mask and the list of lifted nodes, and some also hold the level
 * clock.
 */
#include "levelplay/guide_manager.h"

#include <algorithm>

#include "board/view/card.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/core/analytics_hook.h"
#include "levelplay/guide_hand_anim.h"
#include "levelplay/guide_levels.h"
#include "levelplay/guide_mask.h"

namespace {
constexpr float kToastSeconds = 0.2f;
constexpr glm::vec2 kPropHole{250.f, 250.f};
// Sorting orders of the chosen flower or season pair, over the other lifts.
constexpr int kChosenUnder = 9;
constexpr int kChosenOver = 10;

struct PropGuideText {
  PropType prop;
  const char* step;
  const char* toast;
  GuideManager::Direction place;
};
// A power-up without a row here still gets the mask and the hand from DoPropsGuide, but no toast
// and no analytics step.
constexpr PropGuideText kPropGuides[] = {
    {PropType::HighLight, "6", "Activate the <color=#ee7009>Flashlight</color> to highlight free tiles!",
     GuideManager::Direction::GameProp},
    {PropType::Hint, "7", "Try the <color=#ee7009>Hint</color> powerup! It will help you find matches.",
     GuideManager::Direction::GameProp},
    {PropType::Frozen, "15", "<color=#ee7009>Freeze Time</color> will stop the timer for a short while.",
     GuideManager::Direction::GameProp},
    {PropType::Shuffle, "16", "<color=#ee7009>Shuffle</color> will reset all tiles.",
     GuideManager::Direction::GameProp},
    {PropType::BombCard, "19", "Try the <color=#ee7009>Bomb</color> powerup! It will remove 3 pairs.",
     GuideManager::Direction::PropsCard},
    {PropType::AddTime, "20", "Try the <color=#ee7009>clock</color> powerup! You will get extra time.",
     GuideManager::Direction::PropsCard},
    {PropType::LightningCard, "21",
     "Try the <color=#ee7009>Lightning</color> powerup! It will remove all tiles you choose.",
     GuideManager::Direction::PropsCard},
};

void Step(const char* step) { AnalyticsHook::Send("NoviceGuideStep", {{"param", step}}); }
}  // namespace

void GuideManager::OnCreate() {
  for (Ref<Node>* n : {&ToastUI, &ToastS, &ToastM})
    if (*n) (*n)->SetActive(false);
  StopHand();
  HideGuideMask();
  // The default action of the mask's button; DoGameTargetGuide puts its own in its place.
  m_MaskClick = [this] { GuideMaskButtonClick(); };
}

// Must run before the other hooks, which do nothing unless a flag is set here. Level 1 arms the
// pair guide and level 10 the flower and season guide; other levels arm neither.
void GuideManager::OnEnterAnimStart(int level) {
  _levelId = level;
  _pairGuide = guide_levels::IsCardPairGuideLevel(level);
  _seasonFlowerGuide = guide_levels::IsSeasonFlowerGuideLevel(level);
  _cardGuideStep = 0;
  _seasonFlowerGuideGuideStep = 0;
}

// The clock callbacks are stored first, because step 0 of either guide calls HoldClock, which
// needs StopLimitTime.
void GuideManager::OnEnterAnimComplete(std::function<void()> stop, std::function<void(int)> start) {
  StopLimitTime = std::move(stop);
  StartLimitTime = std::move(start);
  DoPairGuide(false);
  DoPairSeasonAndFlowerGuide(false);
}

void GuideManager::OnFirstSelectedCard(Card& card) {
  DoPairGuide(false);
  ChooseFlowerAndSeasonCard(1, card);
}

// The card is recorded before the flower guide moves on, since the step that follows sorts the two
// chosen cards.
void GuideManager::OnSecondSelectedCard(Card& card) {
  DoPairGuide(false);
  ChooseFlowerAndSeasonCard(2, card);
  DoPairSeasonAndFlowerGuide(false);
}

void GuideManager::OnMatchCard(bool isGameOver) {
  DoPairGuide(isGameOver);
  DoPairSeasonAndFlowerGuide(false);
}

// The clock stands while a guide holds it; the level controller's timer
// rule asks HoldsClock, so a restart elsewhere cannot slip through.
void GuideManager::HoldClock() {
  // Set before the callback, so that a timer rule asked during the stop already sees the hold.
  m_HoldsClock = true;
  if (StopLimitTime) StopLimitTime();
}

void GuideManager::ReleaseClock() {
  // Cleared before the callback: the timer rule asks HoldsClock, and a start made while the flag
  // stood could be turned down.
  m_HoldsClock = false;
  if (StartLimitTime) StartLimitTime(0);
}

void GuideManager::GuideTile(Vector3Int pos) {
  GuideBoard::Get().guideSetCard(pos, false);
  ShowHandAt(pos);
}

// Teaches three pairs in ten calls. The entrance runs step 0; then for each pair the first tap,
// the second tap and the match run one step each: 1, 2, 3, then 4, 5, 6, then 7, 8, 9. A new call
// to this method from any other event would shift all later steps. The argument is not used.
void GuideManager::DoPairGuide(bool) {
  if (!_pairGuide) return;
  GuideBoard& board = GuideBoard::Get();
  switch (_cardGuideStep) {
    case 0:
      board.guideStart();
      // The tile under the hand gets false and its partner true; step 1 swaps the two once the
      // first is chosen.
      GuideTile(FirstVect3);
      board.guideSetCard(SecondVect3, true);
      LiftTile(FirstVect3, 1), LiftTile(SecondVect3, 1);
      ShowToast("Match two of <color=#ee7009>the same</color> tiles.  ", Direction::PairRight);
      _disableGamePause = true;
      ShowGuideMask(MaskType::Top);
      HoldClock();
      break;
    case 1:
      board.guideSetCard(FirstVect3, true);
      GuideTile(SecondVect3);
      ShowGuideMask(MaskType::Top);
      break;
    case 2:
    case 5:
    case 8:
      StopHand();
      // Only the first pair is taught under a mask with lifted tiles, so only step 2 has those to
      // undo.
      if (_cardGuideStep == 2) {
        board.guideSetCard(FirstVect3, false), board.guideSetCard(SecondVect3, false);
        HideGuideMask();
        DropLifts();
      } else if (_cardGuideStep == 5) {
        board.guideSetCard(Card2_FirstVect3, false), board.guideSetCard(Card2_SecondVect3, false);
      } else {
        board.guideSetCard(Card3_FirstVect3, false), board.guideSetCard(Card3_SecondVect3, false);
      }
      HideToast();
      break;
    case 3:
      Step("3");
      GuideTile(Card2_FirstVect3);
      ShowToast("Match tiles on <color=#ee7009>top to unlock</color> the others.", Direction::PairRight);
      break;
    case 4:
      board.guideSetCard(Card2_FirstVect3, true);
      GuideTile(Card2_SecondVect3);
      break;
    case 6:
      Step("4");
      GuideTile(Card3_FirstVect3);
      ShowToast("Match any tile that has at least one unblocked side.", Direction::PairRight);
      break;
    case 7:
      board.guideSetCard(Card3_FirstVect3, true);
      GuideTile(Card3_SecondVect3);
      break;
    // Step 9, after the third match. It returns without counting on, and the cleared flag makes
    // later events pass by. The clock, held since step 0, runs again from here.
    default:
      Step("5");
      board.guideEnd();
      _disableGamePause = false;
      _pairGuide = false;
      ReleaseClock();
      return;
  }
  ++_cardGuideStep;
}

// Moves on at the second tap and at the match, not at the first tap. Steps 0 to 3 cover two flower
// pairs and steps 4 to 7 two season pairs; step 8, after the fourth match, ends the guide. Odd
// steps are second taps, which sort the pair. Steps 2 and 6 are the matches between two pairs of a
// kind and only count.
void GuideManager::DoPairSeasonAndFlowerGuide(bool) {
  if (!_seasonFlowerGuide) return;
  GuideBoard& board = GuideBoard::Get();
  int step = _seasonFlowerGuideGuideStep;
  if (step == 0) {
    board.guideStart();
    for (int i = 0; i < 4; ++i) board.guideSetCard(FlowerVect3[i], false), LiftTile(FlowerVect3[i], i + 1);
    ShowToast("The <color=#ee7009>flowers</color> are not the same,but you can match them.Try it!",
              Direction::PairSeasonAndFlower);
    ShowGuideMask(MaskType::Top);
    HoldClock();
    _disableGamePause = true;
  } else if (step == 4) {
    Step("17");
    board.guideStart();
    // The flowers' lifts go before the seasons are lifted, so that m_Lifted then holds the new
    // tiles alone.
    DropLifts();
    for (int i = 0; i < 4; ++i) board.guideSetCard(SeasonVect3[i], false), LiftTile(SeasonVect3[i], i + 1);
    ShowToast("The <color=#ee7009>Seasons</color> are not the same,but you can also match them.Try it!",
              Direction::PairSeasonAndFlower);
    ShowGuideMask(MaskType::Top);
  } else if (step % 2 == 1) {
    SortChosenPair();
  } else if (step >= 8) {
    Step("18");
    board.guideEnd();
    _seasonFlowerGuide = false;
    HideGuideMask();
    DropLifts();
    HideToast();
    _disableGamePause = false;
    ReleaseClock();
    return;
  }
  ++_seasonFlowerGuideGuideStep;
}

// The chosen pair's left tile draws under the right one as they meet; on
// equal x the first chosen is under.
void GuideManager::SortChosenPair() {
  // Either card may be missing, and then the pair keeps the orders it has. With the first card at
  // x = 2 and the second at x = -1, the second gets order 9 and the first order 10, both over the
  // 1 to 4 of the other lifted tiles.
  Card* first = FirstChooseCard.TryGet();
  Card* second = ScondChooseCard.TryGet();
  if (!first || !second) return;
  bool secondLeft = second->GetNode().WorldPosition().x < first->GetNode().WorldPosition().x;
  AddCanvas((secondLeft ? second : first)->GetNode(), kChosenUnder);
  AddCanvas((secondLeft ? first : second)->GetNode(), kChosenOver);
}

// While propsGuide is set, IsGamePropFree answers true. The clock is held only for a guide inside
// a level; pass the same inLevel to HidePropsGuide, or the hold stays.
void GuideManager::DoPropsGuide(PropType prop, Node& target, bool inLevel) {
  propsGuide = true;
  propsGuideInLevel = inLevel;
  if (inLevel) HoldClock();
  for (const PropGuideText& g : kPropGuides) {
    if (g.prop != prop) continue;
    Step(g.step);
    ShowToast(g.toast, g.place);
  }
  ShowGuideMask(MaskType::Round, kPropHole, target.WorldPosition());
  ShowHandAt(target.WorldPosition());
}

// The freeze runs the clock itself; when no freeze began (an empty stock
// opened the buy dialog instead) the clock must not stay stopped, so the
// guide's hold always ends here and the timer rule decides.
void GuideManager::HidePropsGuide(PropType, bool inLevel) {
  // Lets callers report the use of any power-up, guided or not.
  if (!propsGuide) return;
  propsGuide = false;
  StopHand();
  HideToast();
  HideGuideMask();
  if (inLevel && m_HoldsClock) ReleaseClock();
}

bool GuideManager::IsGamePropFree() const { return !guide_levels::newGuideClose && propsGuide; }

// The play button and the goals are lifted over the mask with AddCanvas, so HideDialogGuide can
// drop both through m_Lifted.
void GuideManager::DoEnterGameDialogPlayBtnGuide(Node& playBtn, Node& goals) {
  _enterGameDialogPlayBtnGuide = true;
  AddCanvas(playBtn, 1), AddCanvas(goals, 1);
  ShowGuideMask(MaskType::Top);
  ShowHandAt(playBtn.WorldPosition());
  ShowToast("Goal: Remove <color=#ee7009>goal tiles</color> from the game board.", Direction::EnterPopTarget);
}

void GuideManager::DoEnterPopTargetGuide(Node& playBtn, Node& goals) {
  enterPopTargetGuide = true;
  AddCanvas(playBtn, 1), AddCanvas(goals, 1);
  ShowGuideMask(MaskType::Top);
  ShowHandAt(playBtn.WorldPosition());
  ShowToast("New goal: Free all <color=#ee7009>shells</color> on the game board.", Direction::EnterPopTarget);
}

// Takes the guide's own flag by reference and clears it, so a second call neither sends the
// analytics step again nor hides what a later guide shows.
void GuideManager::HideDialogGuide(bool& flag, const char* step) {
  if (!flag) return;
  Step(step);
  flag = false;
  StopHand();
  HideToast();
  HideGuideMask();
  DropLifts();
}

void GuideManager::HideEnterGameDialogPlayBtnGuide() { HideDialogGuide(_enterGameDialogPlayBtnGuide, "2"); }
void GuideManager::HideEnterPopTargetGuide() { HideDialogGuide(enterPopTargetGuide, "14"); }

void GuideManager::ChooseFlowerAndSeasonCard(int index, Card& card) {
  if (!_seasonFlowerGuide) return;
  // The index counts from 1: 1 is the first tap and 2 the second. Each new pair overwrites the
  // last one.
  if (index == 1) FirstChooseCard = Ref<Card>(card);
  if (index == 2) ScondChooseCard = Ref<Card>(card);
}

void GuideManager::DoGameTargetGuide(Node& target) {
  gameTargetGuide = true;
  // Set before the mask's button shows, so that a tap on it ends this guide.
  m_MaskClick = [this] { HideGameTargetGuide(); };
  ShowGuideButtonMask();
  targetTrans = Ref<Node>(target);
  AddCanvas(target, 1);
}

void GuideManager::HideGameTargetGuide() {
  if (!gameTargetGuide) return;
  gameTargetGuide = false;
  HideGuideMask();
  // The target may be gone by now, so the reference is tested before its sorting is cleared.
  if (targetTrans) RemoveCanvas(*targetTrans);
  HideToast();
  ReleaseClock();
}

void GuideManager::HideHomePlayBtnGuide() {
  if (!_homePlayBtnGuide) return;
  Step("1");
  _homePlayBtnGuide = false;
  HideToast();
  HideGuideMask();
  StopHand();
  if (_homePlayTarget) RemoveCanvas(*_homePlayTarget);
}

void GuideManager::OnMaskClick() {
  if (m_MaskClick) m_MaskClick();
}

// Breaks off a board guide at whatever step it has reached; with none running it returns and
// touches nothing.
void GuideManager::StopGuide() {
  if (!_pairGuide && !_seasonFlowerGuide && !_disableGamePause) return;
  _pairGuide = _seasonFlowerGuide = _disableGamePause = false;
  GuideBoard::Get().guideEnd();
  StopHand();
  HideToast();
  DropLifts();
  // Drops the hold without StartLimitTime, unlike ReleaseClock, so breaking off a guide does not
  // itself start the clock.
  m_HoldsClock = false;
}

glm::vec3 GuideManager::ToastPlace(Direction d) const {
  using D = Direction;
  switch (d) {
    case D::Left:
      return ToastLeftPosition;
    case D::Right:
      return ToastRightPosition;
    case D::Top:
      return ToastTopPosition;
    case D::Bottom:
      return ToastBottomPosition;
    case D::PlayBtn:
      return ToastPlayBtnPosition;
    case D::PropsCard:
      return ToastPropsCardPosition;
    case D::Home:
      return ToastHomePosition;
    case D::PairLeft:
      return ToastPairLeftPosition;
    case D::PairRight:
      return ToastPairRightPosition;
    case D::Target:
      return ToastGameTargetPosition;
    case D::EnterPopTarget:
      return ToastEnterPopTargetPosition;
    case D::PairSeasonAndFlower:
      return ToastPairSeasonFlowerPosition;
    case D::GameProp:
      return ToastGamePropPosition;
    case D::FishDetailTop:
      return ToastFishDetailTopPosition;
    // A direction without a place of its own puts the toast at the origin.
    default:
      return {0, 0, 0};
  }
}

void GuideManager::ShowToast(const std::string& text, Direction place, bool sizeM) {
  ShowToastSetText(text, place, sizeM);
}

// The flower and season toast takes its place from ToastOnTray when that is set, and is then not
// clamped; the others go through ClampToast.
void GuideManager::ShowToastSetText(const std::string& text, Direction place, bool sizeM) {
  if (!ToastUI) return;
  // The bubble of the asked size shows the text; the other is left as it is.
  if (Ref<Node> bubble = GetToastUI(sizeM)) bubble->SetActive(true);
  if (Ref<Text> words = GetToastText(sizeM)) words->SetText(text);
  if (place == Direction::PairSeasonAndFlower && ToastOnTray)
    ToastUI->localPosition = ToastOnTray();
  else
    ToastUI->localPosition = ClampToast(ToastPlace(place));
  // Scaled to zero before it is switched on, so the toast grows from nothing instead of showing at
  // full size first.
  ToastUI->localScale = glm::vec3(0.f);
  ToastUI->SetActive(true);
  tween::Scale(ToastUI, 1.f, kToastSeconds);
  if (ToastCanvasGroup) tween::Fade(*ToastCanvasGroup, 1.f, kToastSeconds / 2.f).From(0.f);
}

// Keeps the whole toast between the top and bottom margins. On a node 1920 high, with a toast 200
// high and a top margin of 200, the highest centre is 960 - 200 - 100 = 660, so a place at y = 800
// comes down to 660. When the margins leave no room the place stays as it is, since std::clamp
// needs its low bound not above its high one.
glm::vec3 GuideManager::ClampToast(glm::vec3 place) const {
  float half = GetNode().RectSize().y / 2.f;
  float toast = ToastUI ? ToastUI->RectSize().y / 2.f : 0.f;
  float top = half - ToastClearTop - toast, bottom = -half + ToastClearBottom + toast;
  if (top > bottom) place.y = std::clamp(place.y, bottom, top);
  return place;
}

void GuideManager::HideToast() {
  if (!ToastUI) return;
  if (ToastCanvasGroup) tween::Fade(*ToastCanvasGroup, 0.f, kToastSeconds / 2.f);
  // The nodes go off only when the shrinking ends. Both bubbles go with them, because the next
  // toast switches on just the size it needs.
  tween::Scale(ToastUI, 0.f, kToastSeconds).OnComplete(*this, [this] {
    for (Ref<Node>* n : {&ToastUI, &ToastS, &ToastM})
      if (*n) (*n)->SetActive(false);
  });
}

void GuideManager::ShowHandAt(Vector3Int pos) {
  glm::vec3 world;
  // When the board gives no position for the tile, the hand stays as it was.
  if (GuideBoard::Get().cardWorldPos(pos, world)) ShowHandAt(world);
}

void GuideManager::ShowHandAt(glm::vec3 world) {
  if (PropsGuideHand) PropsGuideHand->PlayGuideAnim(world);
}

void GuideManager::StopHand() {
  if (PropsGuideHand) PropsGuideHand->StopAnim();
}

void GuideManager::ShowGuideMask(MaskType type, glm::vec2 size, glm::vec3 world) {
  if (MaskDim) MaskDim->Show(type, size, world);
}

// Orders are relative: with a base of 100, order 9 sorts at 109. Each lift is noted in m_Lifted
// for DropLifts; a node lifted again takes the new order and is listed twice.
void GuideManager::AddCanvas(Node& node, int order) {
  ui::SetSorting(node, m_LiftLayer, m_LiftBase + order);
  m_Lifted.emplace_back(node);
}

void GuideManager::LiftTile(Vector3Int pos, int order) {
  // A place with no tile on it is passed over.
  if (Ref<Node> tile = GuideBoard::Get().cardNode(pos)) AddCanvas(*tile, order);
}

// Leaves the node's entry in m_Lifted, which only DropLifts empties.
void GuideManager::RemoveCanvas(Node& node) { ui::ClearSorting(node); }

// A lifted tile may have left the board since, so each reference is tested. Clearing the list
// keeps the next guide from undoing these lifts again.
void GuideManager::DropLifts() {
  for (Ref<Node>& node : m_Lifted)
    if (node) RemoveCanvas(*node);
  m_Lifted.clear();
}

void GuideManager::ShowGuideButtonMask() {
  if (MaskDim) MaskDim->ShowClickButton();
}

void GuideManager::HideGuideMask() {
  if (MaskDim) MaskDim->Hide();
}
void GuideManager::ShowUI(bool show) { GetNode().SetActive(show); }
