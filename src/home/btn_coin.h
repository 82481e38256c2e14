#pragma once
// A plainer coin counter: its button opens the shop and it flies coins in
// on "CollectCoinAni" (value list: int count, glm::vec3 world start). Its
// number is the template's; the ledger's changes don't reach it. Built with
// Build by the screen that shows it.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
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

  void OnStart() override;
  void OnDestroy() override;

 private:
  void InitEvent();
};
