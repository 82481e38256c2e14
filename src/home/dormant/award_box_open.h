#pragma once
// The award box, switched off: a chest that opens, scatters its rewards in
// an arc and, on the claim, flies them to their counters and grants them.
// Built by Build; nothing in the game shows it or says where its claim
// targets lie, so whoever places it wires those.
#include <utility>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/player_data.h"
#include "framework/ui/button_touch_effect.h"
#include "home/dormant/award_prop.h"

class AwardBoxOpen : public Component {
 public:
  static constexpr int _arcMaxHeight = 200;
  static constexpr int _arcOffsetW = 400;
  static constexpr const char* _enterAniName = "1_ruchang";
  static constexpr const char* _openAniName = "3_kaiqi";
  static constexpr const char* _loopAniName = "4_kaiqi_xunhuan";
  // A reward grid's spacing and row length, for a box that sets its rewards
  // out in rows; this box flies each out along its own arc, so nothing reads
  // them.
  static constexpr int _award_Prop_Dis = 5, _offsetX = 300, _offsetY = 120, _offSet = 20,
                       _propMulRowCount = 4;

  Ref<ButtonTouchEffect> _btn, BtnClaim;
  Ref<Text> TextClaim;
  Ref<Image> DialogMask;
  Ref<ClipPlayer> m_Chest;
  Ref<Node> RectProps;
  Ref<Node> RectClaimCoin, RectClaimDiamond, RectClaimProps, RectClaimLife, RectClaimShop;

  static AwardBoxOpen& Build(Node& parent);

  void OnShow();
  void OnBtnClaimClick();
  glm::vec3 GetAwardPropArcPos(int index);
  // Where icon i of n lands, before its jitter of -10 to 9.
  static glm::vec3 ArcPos(int i, int n, int jitter);
  static void AddAwardProp(PropType type, int count);
  void RecycleAll();

  const std::vector<std::pair<PropType, int>>& AwardProps() const { return _awardPropDic; }
  const std::vector<Ref<AwardProp>>& Icons() const { return _awardProps; }

  void OnDestroy() override { RecycleAll(); }

 private:
  void InitUI();
  void InitEvent();
  void InitAwardData();
  void PlayOpenAwardBoxAni();
  void OnCreateAwardProp();
  void OnPlayClaimAni();
  void OnClaimAwardProps();
  void ShowBtnClaimAnim();
  void SetButtons(bool enabled);

  PlayerData* _playerData = nullptr;
  int _receivedAwardStar = 0;
  std::vector<std::pair<PropType, int>> _awardPropDic;  // map order is insertion order
  int _propCount = 0;
  std::vector<Ref<AwardProp>> _awardProps;
  bool _claming = false;
  bool _wired = false;
};
