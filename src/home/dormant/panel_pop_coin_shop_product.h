#pragma once
// A claim screen for a bought product: "Congratulations!" over the
// product's contents, which pop out in one or two rows, then fly to their
// counters and are granted. Nothing opens it in this build; whoever does
// passes the catalogue key of what was bought.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "framework/data/iap_template.h"
#include "framework/data/player_data.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_base.h"
#include "home/dormant/award_prop.h"

class PanelPopCoinShopProductData : public IUIData {
 public:
  std::string IapID;  // the catalogue key
};

class PanelPopCoinShopProduct : public UIBase {
 public:
  static constexpr const char* NAME = "PanelPopCoinShopProduct";
  // The goods grid's spacing and row length under their public names; the
  // layout places the goods with its own constants of the same values.
  static constexpr int _offsetX = 200, _offsetY = 120, _propMulRowCount = 5;

  Ref<Text> TextTitle, TextClaim;
  Ref<ButtonTouchEffect> BtnClaim;
  Ref<Node> RectProps;
  Ref<Node> RectClaimLife, RectClaimCoin, RectClaimDiamond, RectClaimProps, RectClaimShop;
  std::function<AwardProp&(Node& parent)> m_AwardPropPrefab = AwardProp::Build;

  void Build(Node& root) override;
  // Where icon `index` of the contents settles: one row below five icons,
  // else two rows, the first holding the larger half.
  glm::vec3 GetAwardPropPos(int index) const { return AwardPropPos(index, _propCount); }
  static glm::vec3 AwardPropPos(int index, int count);
  // The screen claims by itself; a tap behind it does not cut it short.
  void OnClickBackgroundButton() override {}

 protected:
  void OnInit(const IUIData* data) override;
  void OnDestroy() override;

 private:
  void PlayAppear();
  void PlayClaim();
  void Grant();
  void AddContent(PropType type, int count);

  PlayerData* _playerData = nullptr;
  std::shared_ptr<IapTemplate> _iapData;
  int _propCount = 0;
  std::vector<Ref<AwardProp>> _awardProps;
  bool m_Granted = false;
};
