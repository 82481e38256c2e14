#pragma once
// The home screen's overlay over the aquarium: the play button, the coin
// and life counters, settings, and the entries of the shop offers and the
// live features, each shown from its level on. It starts the home pop-up
// queue, slides the screen's edges in and out and nudges entries that want a
// tap. It lives and dies with the home scene.
#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "home/btn_diamond.h"
#include "home/btn_life.h"
#include "home/collect_item_ani.h"

class PanelHome : public Component {
 public:
  static constexpr int kBeginnerGiftAbove = 10;
  static constexpr int kLevelStarAbove = 2;
  static constexpr int kWaterDropAbove = 11;

  Ref<Node> m_ClickMask;
  Ref<ButtonTouchEffect> BtnSetting, BtnQuest, BtnFeed, BtnFishList, BtnGame;
  Ref<Image> BtnGameImg;
  Ref<Text> TextGame;
  // The play button's background for a hard and for a normal level.
  std::string SprLevelHard, SprLevelNormal;
  // Hidden at start; nothing shows it.
  Ref<Image> ImgPoint;
  // The player-experience mark and the points of its flight.
  Ref<Node> ObjExp;
  std::vector<Ref<Node>> ExpPathArr;
  Ref<Node> BtnGameFx;
  Ref<::BtnLife> BtnLife;
  Ref<::BtnDiamond> BtnDiamond;
  Ref<Node> RectTop, RectButtom, RectLeft, RectRight;
  Ref<ButtonTouchEffect> WinStreakBtn, BtnNoAd1, BtnNoAd2, BtnNewPlayerGift, BtnDaily;
  // The entries' attention clips ("Play"), and the daily entry's own.
  Ref<ClipPlayer> AniNoAd1, AniNoAd2, AniNewPlayerGift, AniWinStreak, AniFishShop, AniTask, AniDailyReward;
  Ref<Text> WinStreakTimetxt, DailyTimetxt;
  // The quest rewards' prop flight and its two icons.
  Ref<CollectItemAni> m_CollectPropAni;
  std::string m_BombSprite, m_LightningSprite;
  Ref<Node> DownEffectParent;
  // Where the live features put their widgets (HomeHooks::widgets): the
  // task entry and the level-star chest in the left column, the water-drop
  // bar under the counters.
  Ref<Node> TaskSlot, LevelStarSlot, WaterDropSlot;
  // The water-drop bar's look until its event opens.
  Ref<Node> WaterDropLocked;

  static PanelHome& Build(Node& parent);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame(float dt) override;
  void OnDestroy() override;

  void UpdateHomeIcon();
  void LayOutColumns();
  // The experience mark pops up at the first path point, flies along the
  // path and fades out there. Nothing in the game starts it yet.
  void DoPlayerLevelExpAni();
  bool CurLevelDifficulty() const { return m_CurLevelDifficulty; }

 private:
  void InitEvent();
  void InitUI();
  void SetDifficultyLevelUI();
  void CheckDaily();
  void OnCheckHomeDailyBtn();
  void CheckShowTurtle();
  void RefreshChangeLevelUI();
  void BlockClick(bool block);
  void PlayEnterAni(bool animate);
  void OnAniComplete();
  void OnLoadingToMainScene();
  void PlayExitAni();
  void RefreshHomeIconAni();
  Routine HomeIconAni();
  void WinStreakBtnTimeTrack();
  void DailyBtnTimeTrack();
  void StopCountdowns();
  void PlayGameBtnAni();
  void OnRefreshGameProps();
  void PlayFishListBtnAni();
  void CollectPropAni(int code, int count, glm::vec3 start);

  void OnBtnGameClick();
  void OnBtnCoinShopClick(int openPanelType);
  void OnBtnSettingClick();
  void OnNoAdBtnClick();
  void OnNoAdBundleBtnClick();
  void OnNewPlayerGiftBtnClick();
  void OnFishListClick();
  void OnBtnDailyRewardClick();
  void OnWinStreakBtnClick();
  void OnBackKey();
  void ShowDownEffect();

  bool m_CurLevelDifficulty = false;
  bool m_WidgetsBuilt = false;
  std::vector<Ref<ClipPlayer>> homeIconAnimators;
  RoutineHandle homeIconAnisCoroutine;
  int winStreakTime = 0, dailyTime = 0;
  float timeNow = 0.f;
  bool m_WasDown = false;
};
