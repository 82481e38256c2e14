#pragma once
// A power-up button of the level screen (hint, bomb, shuffle, freeze,
// flashlight): shows the stock, a lock below the unlock level, the free or
// paid flashlight, shakes when the board suggests it, and hands taps to the
// level controller. The level screen's template makes five of them.
#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/data/prop_type.h"

class Button;
class GameController;
class Image;
class Text;
struct EventInfo;

class GamePropItem : public Component {
 public:
  PropType type = PropType::Hint;
  Ref<Image> IconImg;
  Ref<Text> NumTxt;
  Ref<Node> AddObj, FreeObj, LockObj, CoinObj, ClickMask;
  Ref<Text> UnlockTxt;
  Ref<Button> btn;
  Ref<GameController> gameController;

  // The button's template, placed at (x, y) under the power-up bar.
  static GamePropItem& Build(Node& parent, PropType type, float x, float y);

  void RefreshUI();
  int GetNum() const;
  void SetClickState(bool clickable);
  void OnBtnCLick();
  void IconDoShake(bool show);
  bool IsLocked() const { return isLock; }

  void OnStart() override;
  void OnDestroy() override;

 private:
  bool isLock = false;
  tween::Sequence sq;
  // Set when a shake starts.
  bool isShake = false;
};
