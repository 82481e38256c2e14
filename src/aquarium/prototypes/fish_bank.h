#pragma once
// The on-screen fish bank: its icon, its balance and the coins that fly into
// it, the ones past a full bank flying off again. Built by Build; nothing in
// the game places or drives it. Its balance starts at 0 with every widget.
#include <functional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class FishBank : public Component {
 public:
  static constexpr int kTake = 30, kFull = 50;

  Ref<Node> IconRectTransform, Bubble, Point, OutPoint;
  // The template of one flying coin.
  std::function<Node&(Node& parent)> FlyDiamond;
  Ref<Image> Icon, DiamondIcon;
  Ref<Text> DiamondText;
  Ref<::CanvasGroup> CanvasGroup;
  std::string FishBankTakeSprite = "icons/coin_pile", FishBankSprite = "icons/coin_sack";

  static FishBank& Build(Node& parent, float x, float y);

  void UpdateFishBankIcon();
  bool DiamondTake() const { return _oldDiamond >= kTake; }
  void AddDiamondText();
  void Show();
  void ShowBubble();
  void Hide();
  void AddDiamond(int count, glm::vec3 world);
  void PlayPressAnim(std::function<void()> down, std::function<void()> up);
  int Balance() const { return _oldDiamond; }

  void OnEnable() override;

 private:
  bool DiamondFull() const { return _oldDiamond >= kFull; }
  void FlyOne(Node& coin, glm::vec3 start);
  void Land(Node& coin);
  void FlyOff(Node& coin);

  int _oldDiamond = 0;
  bool _bubbleShow = false;
  bool _enabledOnce = false;
};
