#pragma once
// The scripted tutorials of the first levels: the pair guide of level 1, the
// flower and season guide of level 10, the power-up guides and the two
// guides of the start dialog. It runs in the level scene (held by the level
// controller) and in the start dialog (its own instance); nothing is stored.
// The board side installs how tiles are locked and found for the guides.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "board/model/grid.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "framework/data/prop_type.h"
#include "levelplay/guide_mask.h"

class Card;

// What the guides need of the board: lock every tile, let one tile take taps
// (guided) or not, unlock every tile, a tile's world point and its node.
struct GuideBoard {
  std::function<void()> guideStart = [] {};
  std::function<void(Vector3Int pos, bool disable)> guideSetCard = [](Vector3Int, bool) {};
  std::function<void()> guideEnd = [] {};
  std::function<bool(Vector3Int pos, glm::vec3& world)> cardWorldPos = [](Vector3Int, glm::vec3&) {
    return false;
  };
  std::function<Ref<Node>(Vector3Int pos)> cardNode = [](Vector3Int) { return Ref<Node>(); };

  static GuideBoard& Get() {
    static GuideBoard board;
    return board;
  }
};

class GuideManager : public Component {
 public:
  enum class Direction {
    Left,
    Right,
    Top,
    Bottom,
    Center,
    PlayBtn,
    PropsCard,
    Home,
    PairLeft,
    PairRight,
    Target,
    EnterPopTarget,
    PairSeasonAndFlower,
    GameProp,
    FishDetailTop
  };
  using MaskType = GuideMask::Type;

  // The overlay widgets; the template wires them.
  Ref<Node> ToastUI;
  // The toast's two bubbles, small and medium, each with its text; a toast
  // shows one of them.
  Ref<Node> ToastS, ToastM;
  Ref<class Text> ToastTextS, ToastTextM;
  Ref<class CanvasGroup> ToastCanvasGroup;
  Ref<class GuideHandAnim> PropsGuideHand;
  Ref<Node> Mask;
  Ref<Node> MaskHole;
  Ref<GuideMask> MaskDim;
  // Canvas units kept clear at the screen's top and bottom (the level's
  // bars): a toast is moved inside them, whatever the screen's height.
  float ToastClearTop = 0.f, ToastClearBottom = 0.f;
  // Where the level's tray rests, in this overlay's space, when the scene
  // has one: the flower and season toast stands on the tray (dimmed and
  // inert while that guide runs), since the board fills the space between
  // the bars and a toast there would cover tiles.
  std::function<glm::vec3()> ToastOnTray;
  // Where the toast stands for each place but the centre.
  glm::vec3 ToastLeftPosition{-360, 0, 0};
  glm::vec3 ToastRightPosition{360, 0, 0};
  glm::vec3 ToastTopPosition{0, 280, 0};
  glm::vec3 ToastBottomPosition{0, -280, 0};
  glm::vec3 ToastPlayBtnPosition{0, 88, 0};
  glm::vec3 ToastPropsCardPosition{0, 180, 0};
  glm::vec3 ToastHomePosition{0, -400, 0};
  glm::vec3 ToastPairLeftPosition{-418, -215, 0};
  glm::vec3 ToastPairRightPosition{0, 490, 0};
  glm::vec3 ToastGameTargetPosition{0, 660, 0};
  glm::vec3 ToastEnterPopTargetPosition{0, 450, 0};
  glm::vec3 ToastPairSeasonFlowerPosition{0, -450, 0};
  glm::vec3 ToastGamePropPosition{0, -330, 0};
  glm::vec3 ToastFishDetailTopPosition{0, 480, 0};

  // The guided pairs of level 1 and the flowers and seasons of level 10.
  Vector3Int FirstVect3{-4, 5, 0}, SecondVect3{4, 5, 0};
  Vector3Int Card2_FirstVect3{-2, 1, 1}, Card2_SecondVect3{2, 1, 1};
  Vector3Int Card3_FirstVect3{-3, 1, 0}, Card3_SecondVect3{3, 1, 0};
  Vector3Int FlowerVect3[4] = {{-5, 2, 0}, {-5, 0, 0}, {-3, 2, 0}, {-3, 0, 0}};
  Vector3Int SeasonVect3[4] = {{1, 2, 0}, {1, 0, 0}, {3, 2, 0}, {3, 0, 0}};
  // The tiles chosen first and second while the flower and season guide runs.
  Ref<Card> FirstChooseCard, ScondChooseCard;

  // Where the overlay sorts. A dialog's guides lift its own buttons over
  // the dialogs; the level's guides stay on the level's screen, under every
  // dialog, so that a dialog opened while one runs (the pause on a return
  // to the app) covers the mask and the lifted tiles and takes every tap.
  enum class Over { Dialogs, Screen };

  // The overlay's template (mask with its hole, hand, toast) under `parent`.
  static GuideManager& Build(Node& parent, Over over = Over::Dialogs);

  // Level start and the board's hooks.
  void OnEnterAnimStart(int level);
  void OnEnterAnimComplete(std::function<void()> stop, std::function<void(int)> start);
  void OnFirstSelectedCard(Card& card);
  void OnSecondSelectedCard(Card& card);
  void OnMatchCard(bool isGameOver);
  void DoPairGuide(bool isGameOver);
  void DoPairSeasonAndFlowerGuide(bool isGameOver);

  // Power-up guides; `inLevel` for the level screen's buttons.
  void DoPropsGuide(PropType prop, Node& target, bool inLevel);
  void HidePropsGuide(PropType prop, bool inLevel);
  bool IsGamePropFree() const;
  bool PropsGuideShown() const { return propsGuide; }

  // Start-dialog guides.
  void DoEnterGameDialogPlayBtnGuide(Node& playBtn, Node& goals);
  void HideEnterGameDialogPlayBtnGuide();
  void DoEnterPopTargetGuide(Node& playBtn, Node& goals);
  void HideEnterPopTargetGuide();

  // A full-screen tap hides the goal guide; no screen starts it.
  void DoGameTargetGuide(Node& target);
  void HideGameTargetGuide();
  bool GameTargetGuideShown() const { return gameTargetGuide; }
  // The home play-button guide is never started, so its hide only matters
  // once it has been.
  void DoHomePlayBtnGuide(Node&) {}
  void HideHomePlayBtnGuide();
  bool IsHomePlayBtnGuideIng() const { return _homePlayBtnGuide; }
  // index 1: the first choice, 2: the second.
  void ChooseFlowerAndSeasonCard(int index, Card& card);
  // The mask's own tap listener when no guide wants its taps.
  void GuideMaskButtonClick() {}
  // A tap on the mask where it catches taps.
  void OnMaskClick();

  void StopGuide();
  bool GetDisableGamePause() const { return _disableGamePause; }
  void DisableGamePause(bool disable) { _disableGamePause = disable; }
  void ShowUI(bool show);
  // The clock is held by a scripted guide or a prop guide.
  bool HoldsClock() const { return m_HoldsClock; }
  int PairGuideStep() const { return _cardGuideStep; }
  bool PairGuideRunning() const { return _pairGuide; }

  // The toast's text is its own key here, so both forms show the text.
  void ShowToast(const std::string& text, Direction place, bool sizeM = false);
  void ShowToastSetText(const std::string& text, Direction place, bool sizeM = false);
  void HideToast();
  Ref<Node> GetToastUI(bool sizeM) const { return sizeM ? ToastM : ToastS; }
  Ref<class Text> GetToastText(bool sizeM) const { return sizeM ? ToastTextM : ToastTextS; }

  void ShowGuideMask(MaskType type, glm::vec2 size = {}, glm::vec3 world = {});
  void HideGuideMask();
  // The mask as one full-screen tap button.
  void ShowGuideButtonMask();
  // Lifts a node above the mask, so that it shows and takes taps, until
  // RemoveCanvas.
  void AddCanvas(Node& node, int order);
  void RemoveCanvas(Node& node);
  glm::vec3 ClampToast(glm::vec3 place) const;
  glm::vec3 ToastPlace(Direction d) const;

  void OnCreate() override;

 private:
  void HoldClock();
  void ReleaseClock();
  void ShowHandAt(Vector3Int pos);
  void ShowHandAt(glm::vec3 world);
  void StopHand();
  void GuideTile(Vector3Int pos);
  void HideDialogGuide(bool& flag, const char* step);
  void LiftTile(Vector3Int pos, int order);
  void SortChosenPair();
  void DropLifts();

  int _levelId = -1;
  bool _pairGuide = false;
  bool _seasonFlowerGuide = false;
  int _cardGuideStep = 0;
  int _seasonFlowerGuideGuideStep = 0;
  bool propsGuide = false;
  bool propsGuideInLevel = false;
  bool _enterGameDialogPlayBtnGuide = false;
  bool enterPopTargetGuide = false;
  bool gameTargetGuide = false;
  bool _homePlayBtnGuide = false;
  Ref<Node> targetTrans, _homePlayTarget;
  std::function<void()> m_MaskClick;
  bool _disableGamePause = false;
  bool m_HoldsClock = false;
  std::function<void()> StopLimitTime;
  std::function<void(int)> StartLimitTime;
  std::vector<Ref<Node>> m_Lifted;
  // The sorting a lifted object gets: the order given plus the base.
  SortingLayer m_LiftLayer = SortingLayer::UpDialog;
  int m_LiftBase = 0;
};
