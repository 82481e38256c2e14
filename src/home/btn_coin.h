#pragma once
// A plainer coin counter: its button opens the shop and it flies coins in
// on "CollectCoinAni" (value list: int count, glm::vec3 world start). It
// hears "AddCoins" but draws nothing for it: its number is the template's.
// Nothing raises either event. Built with Build by the screen that shows it.
#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/event_manager.h"
#include "framework/data/player_data.h"
#include "framework/ui/button_touch_effect.h"
#include "home/collect_item_ani.h"

class BtnCoin : public Component {
 public:
  Ref<ButtonTouchEffect> Btn;
  Ref<Text> TextCoin;
  Ref<Image> Icon;
  Ref<CollectItemAni> m_CollectItemAni;

  static BtnCoin& Build(Node& parent, float x, float y);

  void OnBtnCoinShopClick();
  // The counter's refresh steps: "AddCoins" reaches RefreshCoins, but the
  // number is the template's, so none of them draws anything.
  void RefreshCoins(const EventInfo&) {}
  void SetCoinsUI() {}
  void InitUI() {}

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void InitEvent();

  PlayerData* _playerData = nullptr;
  tween::Tween _iconTweener;  // no animation runs on the icon yet
};
