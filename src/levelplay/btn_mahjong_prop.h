#pragma once
// A booster button of the level-start and retry dialogs: the stock of one
// booster, a lock below its unlock level and a selected state. A selection
// is spent by the dialog when the level starts; an empty stock opens the
// buy dialog instead. The dialogs' templates make one for each booster.
#include <functional>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/data/prop_type.h"

class Button;
class PropsBtnIcon;
class PropTimeLimitUI;
class Text;
struct EventInfo;

class BtnMahjongProp : public Component {
 public:
  static constexpr float kCountSeconds = 0.6f;

  // One icon set for each booster; the button shows its own booster's.
  Ref<PropsBtnIcon> BmobPropsBtnIcon, GoldFishPropsBtnIcon, LightningPropsBtnIcon, HintPropsBtnIcon,
      SwapPropsBtnIcon, AddTimePropsBtnIcon;
  Ref<Node> Bg, SelectBg, ImgCount, ImgAdd, ImgSelect, Lock;
  Ref<Text> TextCount, UnlockTxt;
  Ref<Button> Btn;
  Ref<PropTimeLimitUI> TimeLimitUI;
  std::function<void(bool)> OnSelectAction;
  std::function<void(PropType)> OnClickAction;
  bool DifficultyLevel = false;
  int LevelId = 0;

  static BtnMahjongProp& Build(Node& parent, PropType type, float x, float y);

  PropType Type() const { return _propType; }
  bool Select() const { return _select; }
  bool IsLock() const { return _IsLock; }
  void ResetSelect();
  void SetLock(bool locked);
  bool IsFree() const;
  void OnBtnClick();
  void OnRefreshSelectUI();
  void OnRefreshPropCountUI(bool useAni);
  void UpdatePropsBtnIcon();
  // A time-limited free booster's countdown has ended.
  void TimeLimintFinish();
  // No booster is time-limited: nothing offers one yet.
  bool CanShowTimeLimit() const { return false; }
  DateTime GetTimeLimint() const { return DateTime::FromUnixSeconds(0); }

  void OnStart() override;
  void OnDestroy() override;

 private:
  PropType _propType = PropType::BombCard;
  bool _select = false;
  bool _IsLock = false;
  int _propCount = 0;
  bool _isTimeLimit = false;
};
