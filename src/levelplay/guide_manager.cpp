#include "levelplay/guide_manager.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/core/analytics_hook.h"
#include "levelplay/guide_hand_anim.h"
#include "levelplay/guide_levels.h"
#include "levelplay/guide_mask_dim.h"

namespace {
constexpr float kToastSeconds = 0.2f;
constexpr glm::vec2 kPropHole{250.f, 250.f};

const Vector3Int kFirst{-4, 5, 0}, kSecond{4, 5, 0};
const Vector3Int kCard2First{-2, 1, 1}, kCard2Second{2, 1, 1};
const Vector3Int kCard3First{-3, 1, 0}, kCard3Second{3, 1, 0};

glm::vec3 ToastPlace(GuideManager::Direction d) {
  using D = GuideManager::Direction;
  switch (d) {
    case D::Left:
      return {-360, 0, 0};
    case D::Right:
      return {360, 0, 0};
    case D::Top:
      return {0, 280, 0};
    case D::Bottom:
      return {0, -280, 0};
    case D::PlayBtn:
      return {0, 88, 0};
    case D::PropsCard:
      return {0, 180, 0};
    case D::Home:
      return {0, -400, 0};
    case D::PairLeft:
      return {-418, -215, 0};
    case D::PairRight:
      return {0, 490, 0};
    case D::Target:
      return {0, 660, 0};
    case D::EnterPopTarget:
      return {0, 450, 0};
    case D::PairSeasonAndFlower:
      return {0, -450, 0};
    case D::GameProp:
      return {0, -330, 0};
    case D::FishDetailTop:
      return {0, 480, 0};
    default:
      return {0, 0, 0};
  }
}

struct PropGuideText {
  PropType prop;
  const char* step;
  const char* toast;
  GuideManager::Direction place;
};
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
  if (ToastUI) ToastUI->SetActive(false);
  StopHand();
  HideMask();
}

void GuideManager::OnEnterAnimStart(int level) {
  _levelId = level;
  _pairGuide = guide_levels::IsCardPairGuideLevel(level);
  _seasonFlowerGuide = guide_levels::IsSeasonFlowerGuideLevel(level);
  _cardGuideStep = 0;
  _seasonFlowerGuideGuideStep = 0;
}

void GuideManager::OnEnterAnimComplete(std::function<void()> stop, std::function<void(int)> start) {
  StopLimitTime = std::move(stop);
  StartLimitTime = std::move(start);
  DoPairGuide(false);
  DoPairSeasonAndFlowerGuide(false);
}

void GuideManager::OnFirstSelectedCard(Card&) { DoPairGuide(false); }

void GuideManager::OnSecondSelectedCard(Card&) {
  DoPairGuide(false);
  DoPairSeasonAndFlowerGuide(false);
}

void GuideManager::OnMatchCard(bool isGameOver) {
  DoPairGuide(isGameOver);
  DoPairSeasonAndFlowerGuide(false);
}

// The clock stands while a guide holds it; the level controller's timer
// rule asks HoldsClock, so a restart elsewhere cannot slip through.
void GuideManager::HoldClock() {
  m_HoldsClock = true;
  if (StopLimitTime) StopLimitTime();
}

void GuideManager::ReleaseClock() {
  m_HoldsClock = false;
  if (StartLimitTime) StartLimitTime(0);
}

void GuideManager::GuideTile(Vector3Int pos) {
  GuideBoard::Get().guideSetCard(pos, false);
  ShowHandAt(pos);
}

void GuideManager::DoPairGuide(bool) {
  if (!_pairGuide) return;
  GuideBoard& board = GuideBoard::Get();
  switch (_cardGuideStep) {
    case 0:
      board.guideStart();
      GuideTile(kFirst);
      board.guideSetCard(kSecond, true);
      LiftTile(kFirst, 1), LiftTile(kSecond, 1);
      ShowToast("Match two of <color=#ee7009>the same</color> tiles.  ", Direction::PairRight);
      _disableGamePause = true;
      ShowMask(MaskType::Top);
      HoldClock();
      break;
    case 1:
      board.guideSetCard(kFirst, true);
      GuideTile(kSecond);
      ShowMask(MaskType::Top);
      break;
    case 2:
    case 5:
    case 8:
      StopHand();
      if (_cardGuideStep == 2) {
        board.guideSetCard(kFirst, false), board.guideSetCard(kSecond, false);
        HideMask();
        DropLifts();
      } else if (_cardGuideStep == 5) {
        board.guideSetCard(kCard2First, false), board.guideSetCard(kCard2Second, false);
      } else {
        board.guideSetCard(kCard3First, false), board.guideSetCard(kCard3Second, false);
      }
      HideToast();
      break;
    case 3:
      Step("3");
      GuideTile(kCard2First);
      ShowToast("Match tiles on <color=#ee7009>top to unlock</color> the others.", Direction::PairRight);
      break;
    case 4:
      board.guideSetCard(kCard2First, true);
      GuideTile(kCard2Second);
      break;
    case 6:
      Step("4");
      GuideTile(kCard3First);
      ShowToast("Match any tile that has at least one unblocked side.", Direction::PairRight);
      break;
    case 7:
      board.guideSetCard(kCard3First, true);
      GuideTile(kCard3Second);
      break;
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

void GuideManager::DoPairSeasonAndFlowerGuide(bool) {
  if (!_seasonFlowerGuide) return;
  static const Vector3Int kFlowers[] = {{-5, 2, 0}, {-5, 0, 0}, {-3, 2, 0}, {-3, 0, 0}};
  static const Vector3Int kSeasons[] = {{1, 2, 0}, {1, 0, 0}, {3, 2, 0}, {3, 0, 0}};
  GuideBoard& board = GuideBoard::Get();
  int step = _seasonFlowerGuideGuideStep;
  if (step == 0) {
    board.guideStart();
    for (int i = 0; i < 4; ++i) board.guideSetCard(kFlowers[i], false), LiftTile(kFlowers[i], i + 1);
    ShowToast("The <color=#ee7009>flowers</color> are not the same,but you can match them.Try it!",
              Direction::PairSeasonAndFlower);
    ShowMask(MaskType::Top);
    HoldClock();
    _disableGamePause = true;
  } else if (step == 4) {
    Step("17");
    board.guideStart();
    DropLifts();
    for (int i = 0; i < 4; ++i) board.guideSetCard(kSeasons[i], false), LiftTile(kSeasons[i], i + 1);
    ShowToast("The <color=#ee7009>Seasons</color> are not the same,but you can also match them.Try it!",
              Direction::PairSeasonAndFlower);
    ShowMask(MaskType::Top);
  } else if (step >= 8) {
    Step("18");
    board.guideEnd();
    _seasonFlowerGuide = false;
    HideMask();
    DropLifts();
    HideToast();
    _disableGamePause = false;
    ReleaseClock();
    return;
  }
  ++_seasonFlowerGuideGuideStep;
}

void GuideManager::DoPropsGuide(PropType prop, Node& target, bool inLevel) {
  propsGuide = true;
  propsGuideInLevel = inLevel;
  if (inLevel) HoldClock();
  for (const PropGuideText& g : kPropGuides) {
    if (g.prop != prop) continue;
    Step(g.step);
    ShowToast(g.toast, g.place);
  }
  ShowMask(MaskType::Round, kPropHole, target.WorldPosition());
  ShowHandAt(target.WorldPosition());
}

// The freeze runs the clock itself; when no freeze began (an empty stock
// opened the buy dialog instead) the clock must not stay stopped, so the
// guide's hold always ends here and the timer rule decides.
void GuideManager::HidePropsGuide(PropType, bool inLevel) {
  if (!propsGuide) return;
  propsGuide = false;
  StopHand();
  HideToast();
  HideMask();
  if (inLevel && m_HoldsClock) ReleaseClock();
}

bool GuideManager::IsGamePropFree() const { return !guide_levels::kNewGuideClose && propsGuide; }

void GuideManager::DoEnterGameDialogPlayBtnGuide(Node& playBtn, Node& goals) {
  _enterGameDialogPlayBtnGuide = true;
  Lift(playBtn, 1), Lift(goals, 1);
  ShowMask(MaskType::Top);
  ShowHandAt(playBtn.WorldPosition());
  ShowToast("Goal: Remove <color=#ee7009>goal tiles</color> from the game board.", Direction::EnterPopTarget);
}

void GuideManager::DoEnterPopTargetGuide(Node& playBtn, Node& goals) {
  enterPopTargetGuide = true;
  Lift(playBtn, 1), Lift(goals, 1);
  ShowMask(MaskType::Top);
  ShowHandAt(playBtn.WorldPosition());
  ShowToast("New goal: Free all <color=#ee7009>shells</color> on the game board.", Direction::EnterPopTarget);
}

void GuideManager::HideDialogGuide(bool& flag, const char* step) {
  if (!flag) return;
  Step(step);
  flag = false;
  StopHand();
  HideToast();
  HideMask();
  DropLifts();
}

void GuideManager::HideEnterGameDialogPlayBtnGuide() { HideDialogGuide(_enterGameDialogPlayBtnGuide, "2"); }
void GuideManager::HideEnterPopTargetGuide() { HideDialogGuide(enterPopTargetGuide, "14"); }

void GuideManager::StopGuide() {
  if (!_pairGuide && !_seasonFlowerGuide && !_disableGamePause) return;
  _pairGuide = _seasonFlowerGuide = _disableGamePause = false;
  GuideBoard::Get().guideEnd();
  StopHand();
  HideToast();
  DropLifts();
  m_HoldsClock = false;
}

void GuideManager::ShowToast(const std::string& text, Direction place) {
  if (!ToastUI) return;
  if (ToastText) ToastText->SetText(text);
  ToastUI->localPosition = ClampToast(ToastPlace(place));
  ToastUI->localScale = glm::vec3(0.f);
  ToastUI->SetActive(true);
  tween::Scale(ToastUI, 1.f, kToastSeconds);
  if (ToastCanvasGroup) tween::Fade(*ToastCanvasGroup, 1.f, kToastSeconds / 2.f).From(0.f);
}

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
  tween::Scale(ToastUI, 0.f, kToastSeconds).OnComplete(*this, [this] {
    if (ToastUI) ToastUI->SetActive(false);
  });
}

void GuideManager::ShowHandAt(Vector3Int pos) {
  glm::vec3 world;
  if (GuideBoard::Get().cardWorldPos(pos, world)) ShowHandAt(world);
}

void GuideManager::ShowHandAt(glm::vec3 world) {
  if (PropsGuideHand) PropsGuideHand->PlayGuideAnim(world);
}

void GuideManager::StopHand() {
  if (PropsGuideHand) PropsGuideHand->StopAnim();
}

void GuideManager::ShowMask(MaskType type, glm::vec2 size, glm::vec3 world) {
  if (!Mask) return;
  Mask->SetActive(true);
  bool hole = type == MaskType::Round || type == MaskType::Rectangle || type == MaskType::FishMask;
  if (MaskHole) {
    // Only the round hole has a ring of its own.
    MaskHole->SetActive(type == MaskType::Round);
    MaskHole->SetSize(size);
    MaskHole->SetWorldPosition(world);
  }
  if (!MaskDim) return;
  if (!hole || !MaskHole) {
    MaskDim->SetHole(std::nullopt);
    return;
  }
  MaskDim->SetHole(GuideMaskDim::Hole{
      .centre = glm::vec2(MaskHole->localPosition), .size = size, .round = type == MaskType::Round});
}

void GuideManager::Lift(Node& node, int order) {
  ui::SetSorting(node, SortingLayer::UpDialog, order);
  m_Lifted.emplace_back(node);
}

void GuideManager::LiftTile(Vector3Int pos, int order) {
  if (Ref<Node> tile = GuideBoard::Get().cardNode(pos)) Lift(*tile, order);
}

void GuideManager::DropLifts() {
  for (Ref<Node>& node : m_Lifted)
    if (node) ui::ClearSorting(*node);
  m_Lifted.clear();
}

void GuideManager::HideMask() {
  if (Mask) Mask->SetActive(false);
}
void GuideManager::ShowUI(bool show) { GetNode().SetActive(show); }
