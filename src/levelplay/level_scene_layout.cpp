/*
 * Assembles the level scene's node tree in code and hands each part to the single GameController
 * through its Ref fields. BuildLevelScene creates the controller early, since the board's host and
 * the bar builders write into it or keep hold of it. Siblings are added from back to front:
 * background, fish, board, game UI, streamer, success panel, tutorial overlay. The helpers fill in
 * the two bars and the streamer, and what they build starts in its hidden or opening state, ready
 * for the animation components.
 */
#include "board/view/card_controller.h"
#include "board/view/card_enter_anim.h"
#include "board/view/hint_controller.h"
#include "engine/scene/build_scope.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "framework/ui/kit/kit.h"
#include "home/winstreak/win_streak_reward_ui.h"
#include "levelplay/camera_anim.h"
#include "levelplay/game_controller.h"
#include "levelplay/game_manager.h"
#include "levelplay/game_prop_item.h"
#include "levelplay/game_success_anim.h"
#include "levelplay/game_ui_ani.h"
#include "levelplay/guide_manager.h"
#include "levelplay/level_bars.h"
#include "levelplay/level_board_host.h"
#include "levelplay/level_dialogs.h"
#include "levelplay/level_scene.h"
#include "levelplay/pre_game_ani.h"
#include "levelplay/target_manager.h"

namespace {
using level_bars::kBottomHeight;
using level_bars::kTopHeight;
// How far past its screen edge each bar is built: the top bar is raised by this much and the
// bottom bar lowered.
constexpr float kBarsAway = 500.f;
// A toast of two lines is taller than its frame's base size, and the
// power-up buttons stand above the bottom bar.
constexpr float kToastMarginTop = 60.f;
constexpr float kToastMarginBottom = 140.f;
constexpr float kGoalSize = 108.f;
constexpr float kGoalGap = 16.f;
constexpr glm::vec2 kCellPad{0.f, 10.f};
constexpr float kPanelX = -88.f;
constexpr float kPanelFromTop = -165.f;
constexpr glm::vec2 kPanelSize{480.f, 190.f};
constexpr float kPanelPad = 30.f;
constexpr float kStreamerGoalSize = 150.f;
constexpr float kStarBarWidth = 343.f;
constexpr float kPropGap = 250.f;
constexpr float kTestButtonX1 = 300.f, kTestButtonX2 = 440.f;
constexpr glm::vec2 kTestButtonSize{120.f, 90.f};
constexpr float kTestButtonText = 40.f;

// The bars' contents are placed by their distance from the screen's edge;
// the kit places from the parent's centre.
constexpr float FromTop(float y) { return y + kTopHeight / 2.f; }
// FromBottom(140) is the point 140 above the bar's lower edge, because that edge lies half the
// bar's height below its centre.
constexpr float FromBottom(float y) { return y - kBottomHeight / 2.f; }

// Makes a strip as wide as its parent, tied to the top or bottom edge. The anchors span the full
// width and the pivot sits on the same edge, so the strip's height extends inwards, and an
// anchored y of 0 would put it flush with the edge.
Node& Edge(Node& parent, std::string_view name, bool top, float height) {
  Node& node = parent.AddChild(std::string(name));
  float y = top ? 1.f : 0.f;
  node.SetAnchors({0.f, y}, {1.f, y});
  node.pivot = {0.5f, y};
  node.sizeDelta = {0.f, height};
  node.SetAnchoredPosition({0.f, top ? kBarsAway : -kBarsAway});
  return node;
}

void BuildTopBar(Node& top, GameController& c, TargetManager& goals) {
  Ref<ButtonTouchEffect> pause = kit::Button(
      top, "MenuBtn",
      {.label = "II", .style = kit::Style::Blue, .x = -430, .y = FromTop(-150), .size = {170, 170}});
  // The kit returns the touch effect, while the controller's field wants the Button that lives on
  // the same node.
  c.m_MenuBtn = Ref<Button>(*pause->GetNode().Get<Button>());
  Node& panel = kit::Panel(top, "GoalPanel", {.x = kPanelX, .y = FromTop(kPanelFromTop), .size = kPanelSize});
  Node& row = kit::Row(panel, "Goals", {.spacing = kGoalGap});
  goals.m_TargetParent = Ref<Node>(row);
  // Leaves 480 - 30 = 450 units of the panel's width for the row of goals.
  goals.m_FitWidth = kPanelSize.x - kPanelPad;
  goals.m_TargetItem = [](Node& parent) -> TargetItem& {
    TargetItem& item = TargetItem::Build(parent, kGoalSize);
    // The bar reads bare numbers, large enough to read at a glance.
    item.X_Count = false;
    // Each goal sits in a cell of its own, as the panel's slots.
    Node& cell = kit::Inset(item.GetNode(), "Cell", {.size = item.GetNode().RectSize() + kCellPad});
    // The cell is created after the goal's own picture and count, so it has to move to the front
    // of the child list to be drawn behind them.
    cell.SetAsFirstSibling();
    return item;
  };
  // Shown only in the debug mode; it rides on the panel's top edge.
  c.levelTxt = Ref<Text>(kit::Pill(panel, "LevelPill", "", {.y = kPanelSize.y / 2.f}));
  Node& clock = kit::Place(top, "Clock", 355, FromTop(-120), {360, 120});
  kit::Icon(clock, "icons/clock", {.size = 100, .x = -140});
  Node& limit = kit::Place(clock, "LimitTime", 40, 0, {260, 120});
  c.LimitTimeTxtObj = Ref<Node>(limit);
  c.LimitTimeTxt = Ref<Text>(
      kit::Label(limit, "00:00", {.size = 80, .color = kit::look::kWhite, .outline = true, .box = {260, 0}}));
  c.AddTimeAnitxt = Ref<Text>(kit::Label(
      clock, "",
      {.size = 60, .color = kit::look::kWhite, .outline = true, .x = 40, .y = -60, .box = {260, 0}}));
  // The added-time label starts empty and hidden, as it overlaps the clock's area.
  c.AddTimeAnitxt->GetNode().SetActive(false);
  c.KeepTimeAnitxt = Ref<Text>(
      kit::Label(clock, "Time\n00:00",
                 {.size = 44, .color = kit::look::kWhite, .outline = true, .x = 40, .box = {260, 120}}));
  auto bar = kit::Bar(top, "StarBar", {.fill = 1.f, .width = kStarBarWidth, .x = 355, .y = FromTop(-215)});
  c.LimitTimeProgressImg = bar.fill;
  // The marks hang on the fill's parent, beside the fill rather than inside it, so they don't
  // belong to the part that shows the remaining time.
  Node& marks = bar.fill->GetNode().Parent()->AddChild("StarMarks");
  marks.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
  for (int i = 0; i < 3; ++i) {
    Node& mark = kit::Place(marks, "Star" + std::to_string(i + 1), 0, 0, {80, 80});
    mark.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    // The unlit star lies under the lit one, so hiding the node in LevelStarObjs uncovers it.
    // LevelStarObjs and LevelStarItems are filled together, and index i means the same star in
    // both.
    kit::Icon(mark, "icons/star_off", {.size = 76});
    c.LevelStarObjs.push_back(Ref<Node>(kit::Icon(mark, "icons/star", {.size = 76}).GetNode()));
    c.LevelStarItems.push_back(Ref<Node>(mark));
  }
}

void BuildPropBar(Node& bottom, GameController& c) {
  kit::Tray(bottom, "Tray",
            {.y = FromBottom(level_bars::kTrayCentre), .size = {1040, level_bars::kTrayHeight}});
  // The offsets (i - 1.5) * 250 centre the row: -375, -125, 125 and 375. PropItems keeps this
  // order, with the bomb appended last.
  const PropType order[] = {PropType::HighLight, PropType::Hint, PropType::Frozen, PropType::Shuffle};
  for (int i = 0; i < 4; ++i)
    c.PropItems.emplace_back(GamePropItem::Build(bottom, order[i], (i - 1.5f) * kPropGap, FromBottom(140)));
  // The bomb stands alone in the middle, 200 units above the row of four. BombPropItem refers to
  // the same node that PropItems lists.
  GamePropItem& bomb = GamePropItem::Build(bottom, PropType::Bomb, 0, FromBottom(340));
  c.PropItems.emplace_back(bomb);
  c.BombPropItem = Ref<Node>(bomb.GetNode());
  // The test builds' buttons, two either side of the bomb.
  struct TestButton {
    const char* name;
    const char* label;
    float x;
    // A pointer to member lets one loop fill four different fields of the controller.
    Ref<Button> GameController::*field;
  };
  // From left to right the buttons stand at -440, -300, 300 and 440, level with the bomb, which
  // leaves the middle free for it.
  for (const TestButton& t :
       {TestButton{"PreviousLevelButton", "-1", -kTestButtonX2, &GameController::PreviousLevelButton},
        TestButton{"NextButton", "+1", -kTestButtonX1, &GameController::NextButton},
        TestButton{"PreviousLevelButton100", "Win", kTestButtonX1, &GameController::PreviousLevelButton100},
        TestButton{"NextButton100", "Lose", kTestButtonX2, &GameController::NextButton100}}) {
    Ref<ButtonTouchEffect> button = kit::Button(bottom, t.name,
                                                {.label = t.label,
                                                 .style = kit::Style::Blue,
                                                 .x = t.x,
                                                 .y = FromBottom(340),
                                                 .size = kTestButtonSize,
                                                 .textSize = kTestButtonText});
    c.*t.field = Ref<Button>(*button->GetNode().Get<Button>());
  }
}

// Builds the banner that presents the goals. The row of targets is left empty here, and
// m_TargetItem is the factory that makes its items, at 150 units against 108 in the top bar.
void BuildStreamer(Node& parent, GameController& c) {
  Node& node = parent.AddChild("PreGameAni");
  node.Stretch();
  auto& streamer = node.Add<PreGameAni>();
  streamer.m_CanvasGroup = Ref<CanvasGroup>(node.Add<CanvasGroup>());
  Node& mask = kit::Place(node, "StreamerMask", 0, 0, PreGameAni::m_StartSize);
  mask.Add<RectMask>();
  // The banner already has its end size while the mask around it has the start size, so changing
  // the mask's size alone decides how much of the banner is seen.
  Node& banner = kit::Inset(mask, "Streamer", {.size = PreGameAni::m_StreamerEndSize});
  Node& row = kit::Row(banner, "Targets", {.spacing = 30});
  streamer.m_Streamer = Ref<Node>(banner);
  streamer.m_StreamerMask = Ref<Node>(mask);
  streamer.m_TargetParent = Ref<Node>(row);
  streamer.m_TargetItem = [](Node& p) -> TargetItem& { return TargetItem::Build(p, kStreamerGoalSize); };
  c.m_PreGameAni = Ref<PreGameAni>(streamer);
}

}  // namespace

void BuildLevelScene(Node& root) {
  // Lives until the function returns, so it spans the whole build and wiring.
  BuildScope scope;
  Node& canvasNode = root.AddChild("Canvas");
  canvasNode.Add<Canvas>();
  Node& background = kit::Backdrop(canvasNode, {.sprite = "bg/night_deep"});
  auto& c = root.AddChild("GameController").Add<GameController>();
  auto& camera = root.AddChild("CameraAnim").Add<CameraAnim>();
  camera.BackgroundImage = Ref<Node>(background);
  c.m_CameraAnim = Ref<CameraAnim>(camera);

  // Added before the board, so the fish are drawn beneath the cards.
  Node& fish = canvasNode.AddChild("FishParent");
  c.m_FishParent = Ref<Node>(fish);
  Node& board = canvasNode.AddChild("CardController");
  auto& cards = board.Add<CardController>();
  // The host is given the controller by reference, so the controller must exist before the board
  // is set up.
  cards.host = std::make_shared<LevelBoardHost>(c);
  cards.EnterAnim = Ref<CardEnterAnim>(board.Add<CardEnterAnim>());
  cards.m_HintController = Ref<HintController>(board.Add<HintController>());
  c.m_CardController = Ref<CardController>(cards);

  Node& ui = canvasNode.AddChild("GameUI");
  ui.Stretch();
  c.m_UICanvasGroup = Ref<CanvasGroup>(ui.Add<CanvasGroup>());
  auto& bars = ui.Add<GameUIAni>();
  Node& top = Edge(ui, "TopRect", true, kTopHeight);
  Node& bottom = Edge(ui, "ButtomRect", false, kBottomHeight);
  // Built at GameUIAni's hidden position and tied to the middle of the screen's right edge.
  Node& right =
      kit::Place(ui, "RightRect", GameUIAni::m_RightHidePos.x, GameUIAni::m_RightHidePos.y, {160, 400});
  right.SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
  bars.TopRect = Ref<Node>(top);
  bars.ButtomRect = Ref<Node>(bottom);
  bars.m_RightRect = Ref<Node>(right);
  c.m_GameUIAni = Ref<GameUIAni>(bars);
  auto& goals = ui.Add<TargetManager>();
  c.m_TargetManager = Ref<TargetManager>(goals);
  BuildTopBar(top, c, goals);
  BuildPropBar(bottom, c);
  // An empty marker with no picture. As a child of the top bar it moves along with the bar.
  Node& water = kit::Place(top, "WaterDropTarget", 0, FromTop(-150), {10, 10});
  c.m_WaterDropTarget = Ref<Node>(water);

  // The win streak reward goes under GameUI and so shares its CanvasGroup. The streamer, success
  // panel and guide go straight on the canvas and keep their own visibility when that group fades.
  c.m_WinStreakRewardUI = Ref<WinStreakRewardUI>(WinStreakRewardUI::Build(ui));
  BuildStreamer(canvasNode, c);
  c.m_GameSuccessAnim = Ref<GameSuccessAnim>(GameSuccessAnim::Build(canvasNode));
  GuideManager& guide = GuideManager::Build(canvasNode, GuideManager::Over::Screen);
  guide.ToastClearTop = kTopHeight + kToastMarginTop;
  guide.ToastClearBottom = kBottomHeight + kToastMarginBottom;
  // The closure below holds a Ref it can test, so it still gives a position if the overlay is
  // gone.
  Ref<Node> overlay(guide.GetNode());
  // Worked out on each call, so a change of the overlay's height or of the banner is taken in.
  // With an overlay 2000 high, the bottom is -1000 from the centre; the banner's height, if one
  // can show, and the tray's centre are then added.
  guide.ToastOnTray = [overlay] {
    float bottom = overlay ? -overlay->RectSize().y / 2.f : 0.f;
    float banner = GameManager::CanShowBannerAd() ? level_bars::kBottomWithBanner : 0.f;
    return glm::vec3(0.f, bottom + banner + level_bars::kTrayCentre, 0.f);
  };
  c.m_GuideManager = Ref<GuideManager>(guide);
}
