#pragma once
// One decoration in the tank and its three animations: enter, a touch
// reaction that a passing fish can set off, and the idle loop. The
// decorations are data in this build, so the skeleton is a record of the
// two tracks and the animations' lengths. A component on the decoration.
#include <functional>
#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Node;

// The two animation tracks of a decoration's skeleton.
struct DecorationSkeleton {
  struct Track {
    std::string name;  // empty: cleared
    bool loop = false;
  };
  std::map<std::string, float> durations;
  Track tracks[2];

  float Duration(const std::string& name) const {
    auto it = durations.find(name);
    return it == durations.end() ? 0.f : it->second;
  }
  void SetAnimation(int track, const std::string& name, bool loop) { tracks[track] = {name, loop}; }
  void ClearTrack(int track) { tracks[track] = {}; }
};

class DecorationEntity : public Component {
 public:
  enum class DecorationAniState { None = 0, Enter = 1, Touch = 2, Loop = 3 };
  static constexpr float kAppearEffectScale = 1.12f;
  static constexpr float kAppearEffectSeconds = 4.f;
  static constexpr int kBumpChance = 99;  // one bump in this many touches

  DecorationAniState AniState() const { return _aniState; }
  void SetData(int itemID) { _itemID = itemID; }
  void PlayIdle();
  void PlayAppear();
  void OnTouch();
  void OnBtnClick();
  // Another body entered the decoration's trigger.
  void OnTriggerEnter(const Node& other);

  void OnStart() override;

  DecorationSkeleton _skeletonAnimation;
  int _itemID = 0;
  float _enterAniTime = 0.f;
  float _clickAniTime = 0.f;
  DecorationAniState _aniState = DecorationAniState::None;
  bool _mulTouchAni = false;
  std::function<void(Node& parent)> _appearEffect;  // builds the effect, when set
  Ref<Node> Content;

 private:
  void ReadTimes();
};
