#pragma once
// The success panel after a win: stars, time left (or used), the level's
// coins and water drops, then Continue. A component of the level scene; the
// level controller's win routine plays it and waits for Continue.
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class Text;
class Button;
class CanvasGroup;
class ClipPlayer;

class GameSuccessAnim : public Component {
 public:
  Ref<Node> m_CompleteObj;
  Ref<Node> TimeTrans, CoinTrans, WaterTrans;
  Ref<Text> TimeTxt, CoinTxt, WaterTxt;
  Ref<Node> CoinIcon;
  Ref<CanvasGroup> ContinueTips;
  Ref<Button> ContinueBtn;
  std::vector<Ref<Node>> StarAnimators, StarObjs, UnStarObjs;
  // The three-star finale's rig, and the state it switches to.
  Ref<ClipPlayer> AllStarAnimators;
  static constexpr const char* kAllStarsState = "levelcompleteStarAll";
  // The frame that pops in when the panel shows.
  Ref<Node> m_Content;
  bool IsSuccessAniFinish = false;

  // `coins` were booked when the level was won; this only shows them.
  void PlaySuccessAnim(int seconds, int stars, int coins);
  void HideAni();
  void ContinueBtnClick() { IsSuccessAniFinish = true; }
  // The panel's cream face in world units, which the coins' burst stays in.
  std::optional<Rect> Face() const;
  void OnStart() override;

  // The panel's template, under the level screen's canvas.
  static GameSuccessAnim& Build(Node& parent);

 private:
  void OnSequenceEnd(int coins);
};
