#pragma once
// The home screen's fish overlay: one bubble over each fish that needs
// attention (a waiting reward, hunger, a feed filling), moved with its fish
// every frame; the turtle's offer bubble; and the reward pick-ups that a tap
// on a reward bubble throws out and a tap on a pick-up claims. A component
// of the home scene, on the layer between the tank and the home screen.
#include <optional>
#include <vector>

#include "aquarium/core/feed_vale_info.h"
#include "aquarium/core/fish_cache_reward_item.h"
#include "aquarium/core/fish_track_item.h"
#include "aquarium/tank/new_fish_entity.h"
#include "engine/anim/tween.h"
#include "engine/scene/routine.h"
#include "framework/core/event_manager.h"

class TurtleTrackItem;

class FishTrackUI : public Component {
 public:
  struct FishTrackData {
    Ref<FishTrackItem> m_TrackItem;
    Ref<NewFishEntity> m_FishEntity;
    // How far the layout moved the bubble from over its fish last frame.
    glm::vec2 m_Shift{0.f};
    int GetId() const { return m_FishEntity ? m_FishEntity->m_FishInfoId : 0; }
  };
  static constexpr float LOOP_TIME = 1.f;
  static constexpr float TRACK_TOP = 0.58f;
  static constexpr float TURTLE_TRACK_TOP = 1.2f;
  static constexpr float TURTLE_TRACK_LEFT = -0.05f;
  // The throw.
  static constexpr float kRewardXMin = -460.f, kRewardXMax = 460.f;
  static constexpr float kTargetX2Min = 40.f, kTargetX2Max = 60.f;
  static constexpr float m_Jump1 = 300.f, m_Time1 = 0.3f, m_Scale = 1.2f;
  static constexpr float m_Jump2 = 20.f, m_Time2 = 0.2f;
  static constexpr float kSlotJitter = 20.f;
  static constexpr int kMaxRejectedTries = 100;

  Ref<Node> m_FishTrackItemParent;
  Ref<Node> m_TurtleTrackItemParent;
  Ref<Node> m_HomePlayBtn;
  Ref<Node> m_CoinsParent, m_PropsParent, m_HeightLayout, m_PosParent;
  // The home screen's parts that bubbles and bars keep off: every child of
  // these (a button with its label, a counter, a bar) as drawn. Set by the
  // home screen when it is built.
  std::vector<Ref<Node>> m_KeepClear;

  // The template: the overlay's layers and landing markers under a canvas.
  static FishTrackUI& Build(Node& canvas);
  // The live overlay, or null when the home scene isn't up.
  static FishTrackUI* Instance();

  void OnCreate() override;
  void OnFrame(float dt) override;
  void OnDestroy() override;

  void OnFishLoadCompleted(const EventInfo& info);
  void OnPlayFishFeeding(const EventInfo& info);
  void OnShowTurtleTrack(const EventInfo& info);
  void StartLoop();
  void StopLoop() { m_Loop = false; }
  void UpdateFishTarckUI(const UserFishInfo& info);
  FishTrackData* FindFishTrackData(int id);
  FishTrackData* CreateFishTrackItem(FishTrackItem::Type type, const UserFishInfo* info, NewFishEntity& fish,
                                     const FeedValeInfo* change);
  void RemoveTrackData(int id);
  void DestroyTrackItemUI();
  void SetFishPos(const NewFishEntity& fish, Node& trackItem) const;
  void SetTurtlePos(glm::vec3 targetPos, Node& trackItem) const;
  // Places each bubble over its fish (SetFishPos), then moves those that
  // would cover a part of the home screen or one another: each to the
  // free place nearest to where it was wanted (fish_track_ui_clear.cpp).
  void LayOutBubbles();
  // What a bubble draws, in the overlay's space, once its show animation
  // has ended; none while it shows nothing.
  std::optional<Rect> Footprint(const FishTrackItem& bubble) const;
  // The rectangles the bubbles keep off now, in the overlay's space.
  std::vector<Rect> KeepClearRects() const;
  // The overlay point (canvas units from the screen's centre) over a tank point.
  glm::vec2 TankToOverlay(glm::vec3 tank) const;
  void UpdateFishArea() {}
  void ShowFeedGuide() {}

  // Pick-ups (fish_track_ui_throw.cpp).
  void CreateThrowPos();
  void CreateCacheReward();
  void OnReward(FishTrackItem& clickFishTrackItem);
  void GetRandomThrowPos(glm::vec3& localPosition1, glm::vec3& localPosition2, glm::vec3& wordPos2,
                         glm::vec3 oldPos);
  void OnClaimAllReward();
  static bool IsOverlap(glm::vec3 a, glm::vec3 b, float width, float height);
  static bool IsRightBtn(glm::vec3 pos) { return pos.y < 30 && pos.x > 190; }
  static float ThrowStep(size_t count);

  const std::vector<FishTrackData>& TrackData() const { return m_FishTrackDataDict; }
  const std::vector<Ref<FishCacheRewardItem>>& CacheRewardItems() const { return m_FishCacheRewardItemList; }
  size_t FreeSlotCount() const { return m_ThrowPosList.size(); }
  TurtleTrackItem* TurtleTrack() const { return m_TurtleTrackItem.TryGet(); }

 private:
  Routine Loop();
  void LoopPass();
  void ThrowOne(Ref<FishTrackItem> bubble);

  // In the order the bubbles were made, which the throw follows.
  std::vector<FishTrackData> m_FishTrackDataDict;
  bool m_Track = true;
  bool m_Loop = false;
  Ref<TurtleTrackItem> m_TurtleTrackItem;
  bool m_UpdateTurtleTrack = false;
  std::vector<Ref<Node>> m_PosList;
  std::vector<Ref<Node>> m_ThrowPosList;
  std::vector<Ref<FishCacheRewardItem>> m_FishCacheRewardItemList;
  tween::Sequence m_ThrowSeq;
};
