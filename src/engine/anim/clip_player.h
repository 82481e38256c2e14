#pragma once
// Plays named keyframe clips over a tree of nodes: each track drives one
// property of the node at a child path (position, rotation, scale, alpha,
// sprite, active). It serves cut-out rigs (two tracks, the second laid over
// the first; skins; speed; loops) and animator-like states (Play only
// switches when the state changes). Clips raise no events. The pose that the
// nodes had when their first clip was added is the set-up pose, which a rig
// can return to before it plays anew.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

struct ClipTrack {
  enum class Property { Position, Rotation, Scale, Alpha, Sprite, Active };
  std::string path;  // below the player's node; empty: the node itself
  Property property = Property::Position;
  std::vector<float> times;
  // Position and scale: xyz; rotation: z degrees in x; alpha and active: x.
  std::vector<glm::vec3> values;
  std::vector<std::string> sprites;  // for Sprite, one key per time
  Ease ease = Ease::Linear;          // shapes every span between two keys
};

struct Clip {
  std::string name;
  float length = 1.f;
  bool loop = true;
  std::vector<ClipTrack> tracks;
};

class ClipPlayer : public Component {
 public:
  static constexpr int kTracks = 2;

  void AddClip(Clip clip);
  bool HasClip(std::string_view name) const;
  // Starts a clip on a track from its start; Play on track 1 lays it over
  // track 0. `loop` overrides the clip's own setting. Unknown names are
  // logged and ignored.
  void Play(std::string_view name, int track = 0, std::optional<bool> loop = std::nullopt);
  // Switches only when the state differs from the one playing.
  void SetState(std::string_view name, int track = 0);
  void Stop(int track = 0);
  // Stops and forgets every track; the nodes keep their current pose.
  void ClearTracks();
  // Puts every node that a clip drives back as it was before any clip ran.
  void SetToSetupPose();
  bool IsPlaying(int track = 0) const;
  const std::string& Current(int track = 0) const;
  float Time(int track = 0) const;
  void SetSpeed(float speed) { m_Speed = speed; }
  float Speed() const { return m_Speed; }

  // A skin maps sprite-track values to other sprite keys ("fish/fin" ->
  // "fish/fin_gold"); keys not in the skin stay.
  void AddSkin(std::string name, std::map<std::string, std::string> keys);
  void SetSkin(std::string_view name);

  // Applies the clips at their current times (also done every frame).
  void Apply();
  void OnFrame(float dt) override;

 private:
  struct Playing {
    const Clip* clip = nullptr;
    std::string name;
    float time = 0.f;
    bool playing = false;
    bool loop = false;
  };
  struct SetupValue {
    std::string path;
    ClipTrack::Property property;
    glm::vec3 value{0.f};
    std::string sprite;
  };
  void CaptureSetup(const Clip& clip);
  void ApplyTrack(const ClipTrack& track, float time);
  Node* Resolve(const std::string& path);

  std::map<std::string, Clip, std::less<>> m_Clips;
  std::map<std::string, std::map<std::string, std::string>, std::less<>> m_Skins;
  const std::map<std::string, std::string>* m_Skin = nullptr;
  std::map<std::string, Ref<Node>, std::less<>> m_Paths;
  std::vector<SetupValue> m_Setup;
  Playing m_Tracks[kTracks];
  float m_Speed = 1.f;
};
