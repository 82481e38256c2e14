/*
 * Moves node properties along keyframe tracks. AddClip records the values a clip will change, Play
 * puts the clip on a track and turns frame work on, and OnFrame advances the times. Apply then
 * sends each playing clip through ApplyTrack, which finds the node, picks the keys around the time
 * and blends them. Frame work goes off again once nothing plays.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace {

// The keyframe pair around `time` and the fraction between them.
void Bracket(const std::vector<float>& times, float time, size_t& a, size_t& b, float& f) {
  // Up to the first key and from the last one on, both indexes name the same key, so its value
  // holds.
  a = b = 0, f = 0.f;
  if (times.empty() || time <= times.front()) return;
  if (time >= times.back()) {
    a = b = times.size() - 1;
    return;
  }
  // Finds the first key later than time. With keys at 0, 0.5 and 1 and time 0.6, b is 2, a is 1
  // and f is 0.2. Of two keys at the same time the later wins, which makes a jump.
  auto it = std::upper_bound(times.begin(), times.end(), time);
  b = static_cast<size_t>(it - times.begin());
  a = b - 1;
  float span = times[b] - times[a];
  f = span > 0 ? (time - times[a]) / span : 1.f;
}

}  // namespace

void ClipPlayer::AddClip(Clip clip) {
  // Must run before the clip is moved away below, and before the clip can change a node.
  CaptureSetup(clip);
  std::string name = clip.name;
  m_Clips[name] = std::move(clip);
  // Pointers held by playing tracks stay valid: map nodes don't move, but a
  // replaced clip is picked up again by name.
  for (Playing& p : m_Tracks)
    if (p.name == name) p.clip = &m_Clips[name];
}

bool ClipPlayer::HasClip(std::string_view name) const { return m_Clips.find(name) != m_Clips.end(); }

void ClipPlayer::Play(std::string_view name, int track, std::optional<bool> loop) {
  if (track < 0 || track >= kTracks) return;
  auto it = m_Clips.find(name);
  if (it == m_Clips.end()) {
    logging::Warn("clip '{}' not found on {}", name, GetNode().Name());
    return;
  }
  // Starts from 0 even if the same clip is already playing; SetState is the call that leaves it
  // running.
  m_Tracks[track] = {&it->second, std::string(name), 0.f, true, loop.value_or(it->second.loop)};
  // Shows the first pose now instead of a frame later.
  Apply();
  SetFrameWork(true);
}

void ClipPlayer::SetState(std::string_view name, int track) {
  // A clip that has run out is no longer playing, so setting its state again starts it anew.
  if (track >= 0 && track < kTracks && m_Tracks[track].playing && m_Tracks[track].name == name) return;
  Play(name, track);
}

void ClipPlayer::Stop(int track) {
  // The name and time stay, so Current and Time still answer for a stopped track.
  if (track >= 0 && track < kTracks) m_Tracks[track].playing = false;
}

void ClipPlayer::ClearTracks() {
  for (Playing& p : m_Tracks) p = {};
}

// The first clip to touch a node's property records how it stood; later
// clips don't overwrite it, so the set-up pose is the template's.
void ClipPlayer::CaptureSetup(const Clip& clip) {
  using P = ClipTrack::Property;
  for (const ClipTrack& t : clip.tracks) {
    bool known = std::any_of(m_Setup.begin(), m_Setup.end(), [&](const SetupValue& v) {
      return v.path == t.path && v.property == t.property;
    });
    Node* n = known ? nullptr : Resolve(t.path);
    // A path that isn't found is not recorded, so a later clip can still capture it.
    if (!n) continue;
    SetupValue v{t.path, t.property};
    switch (t.property) {
      case P::Position:
        v.value = n->localPosition;
        break;
      case P::Rotation:
        v.value.x = n->EulerAngles().z;
        break;
      case P::Scale:
        v.value = n->localScale;
        break;
      case P::Alpha:
        // CanvasGroup comes before Graphic here and in ApplyTrack, so that the value is written
        // back where it was read.
        if (CanvasGroup* g = n->Get<CanvasGroup>())
          v.value.x = g->alpha;
        else if (Graphic* gr = n->Get<Graphic>())
          v.value.x = gr->Color().a;
        else
          v.value.x = 1.f;
        break;
      case P::Active:
        v.value.x = n->ActiveSelf() ? 1.f : 0.f;
        break;
      case P::Sprite:
        if (Image* img = n->Get<Image>()) v.sprite = img->SpriteKey();
        break;
    }
    m_Setup.push_back(std::move(v));
  }
}

// Replays each recorded value as a track with one key at time 0. Playing tracks aren't stopped and
// write over the pose at the next Apply, so call ClearTracks first if it is to last. Sprites still
// pass through the current skin.
void ClipPlayer::SetToSetupPose() {
  for (const SetupValue& v : m_Setup) {
    ClipTrack t{v.path, v.property, {0.f}, {v.value}, {v.sprite}};
    ApplyTrack(t, 0.f);
  }
}

bool ClipPlayer::IsPlaying(int track) const {
  return track >= 0 && track < kTracks && m_Tracks[track].playing;
}

const std::string& ClipPlayer::Current(int track) const {
  static const std::string none;
  return track >= 0 && track < kTracks ? m_Tracks[track].name : none;
}

float ClipPlayer::Time(int track) const { return track >= 0 && track < kTracks ? m_Tracks[track].time : 0.f; }

void ClipPlayer::AddSkin(std::string name, std::map<std::string, std::string> keys) {
  m_Skins[std::move(name)] = std::move(keys);
}

// An unknown name takes the skin off. Apply reaches only playing tracks, so a sprite left by a
// finished clip doesn't change.
void ClipPlayer::SetSkin(std::string_view name) {
  auto it = m_Skins.find(name);
  m_Skin = it == m_Skins.end() ? nullptr : &it->second;
  Apply();
}

Node* ClipPlayer::Resolve(const std::string& path) {
  if (path.empty()) return &GetNode();
  auto it = m_Paths.find(path);
  // An empty ref is searched for again, so a child that is added later is found.
  if (it != m_Paths.end() && it->second) return it->second.Get();
  Node* n = GetNode().Find(path);
  m_Paths[path] = Ref<Node>(n);
  return n;
}

void ClipPlayer::ApplyTrack(const ClipTrack& track, float time) {
  Node* n = Resolve(track.path);
  if (!n || track.times.empty()) return;
  size_t a, b;
  float f;
  Bracket(track.times, time, a, b, f);
  using P = ClipTrack::Property;
  if (track.property == P::Sprite) {
    // Sprites don't blend: the earlier key shows until the next one's time.
    if (a >= track.sprites.size()) return;
    std::string key = track.sprites[a];
    if (m_Skin)
      if (auto s = m_Skin->find(key); s != m_Skin->end()) key = s->second;
    if (Image* img = n->Get<Image>(); img && img->SpriteKey() != key) img->SetSprite(key);
    return;
  }
  if (a >= track.values.size() || b >= track.values.size()) return;
  glm::vec3 v = glm::mix(track.values[a], track.values[b], tween::Evaluate(track.ease, f));
  switch (track.property) {
    case P::Position:
      n->localPosition = v;
      break;
    case P::Rotation:
      n->SetEulerAngles({0.f, 0.f, v.x});
      break;
    case P::Scale:
      n->localScale = v;
      break;
    case P::Alpha:
      if (CanvasGroup* g = n->Get<CanvasGroup>())
        g->alpha = v.x;
      else if (Graphic* gr = n->Get<Graphic>())
        gr->SetAlpha(v.x);
      break;
    case P::Active:
      // Steps, never blends: the earlier key holds until the next.
      n->SetActive(track.values[a].x > 0.5f);
      break;
    default:
      break;
  }
}

// Track 1 is written after track 0, so it wins where both drive the same property.
void ClipPlayer::Apply() {
  for (const Playing& p : m_Tracks)
    if (p.playing && p.clip)
      for (const ClipTrack& t : p.clip->tracks) ApplyTrack(t, p.time);
}

void ClipPlayer::OnFrame(float dt) {
  for (Playing& p : m_Tracks) {
    if (!p.playing || !p.clip) continue;
    p.time += dt * m_Speed;
    // The floor keeps fmod from dividing by zero, which would turn the time into NaN, when a clip
    // has no length.
    float len = std::max(1e-4f, p.clip->length);
    if (p.loop) {
      // With length 1, 0.95 plus 0.1 wraps to 0.05. A negative speed can give -0.2, which becomes
      // 0.8.
      p.time = std::fmod(p.time, len);
      if (p.time < 0) p.time += len;
    } else if (p.time >= len) {
      p.time = len;
      p.playing = false;
      // The end pose is written here because Apply below skips a track that has stopped. From 0.29
      // a step of 0.05 overshoots a length of 0.3, and without this the last keys would be missed.
      for (const ClipTrack& t : p.clip->tracks) ApplyTrack(t, len);
    }
  }
  Apply();
  // With nothing playing a frame does nothing, until the next Play.
  if (std::none_of(std::begin(m_Tracks), std::end(m_Tracks),
                   [](const Playing& p) { return p.playing && p.clip; }))
    SetFrameWork(false);
}
