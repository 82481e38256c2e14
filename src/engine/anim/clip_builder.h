/*
 * Collects tracks into one Clip through chained calls and gives it away with Build. The numeric
 * calls pack their values into the vec3 form that ClipPlayer reads and share Add, while Sprite
 * fills a list of strings. Keys must be given in rising time order, because nothing here sorts
 * them and the player searches them as sorted.
 */
#pragma once
// Writes a cut-out clip in code, one call a track: keys are (time, value)
// pairs below the rig's node, eased between keys. Rigs that are built by
// code use it to keep their motion readable next to their parts.
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/anim/clip_player.h"

class ClipBuilder {
 public:
  // The length isn't worked out from the keys: the player ends or wraps there even if later keys
  // exist, and a track that ends sooner holds its last value. A clip built here plays once by
  // default, while a plain Clip loops.
  ClipBuilder(std::string name, float length, bool loop = false) {
    m_Clip.name = std::move(name);
    m_Clip.length = length;
    m_Clip.loop = loop;
  }

  // Writes z as 0 with each key, so the node loses any z offset of its own.
  ClipBuilder& Move(std::string path, std::initializer_list<std::pair<float, glm::vec2>> keys,
                    Ease ease = Ease::InOutSine) {
    return Add(std::move(path), ClipTrack::Property::Position, keys, ease,
               [](glm::vec2 v) { return glm::vec3(v, 0.f); });
  }
  ClipBuilder& Rotate(std::string path, std::initializer_list<std::pair<float, float>> keys,
                      Ease ease = Ease::InOutSine) {
    return Add(std::move(path), ClipTrack::Property::Rotation, keys, ease,
               [](float v) { return glm::vec3(v, 0.f, 0.f); });
  }
  ClipBuilder& Scale(std::string path, std::initializer_list<std::pair<float, glm::vec2>> keys,
                     Ease ease = Ease::InOutSine) {
    return Add(std::move(path), ClipTrack::Property::Scale, keys, ease,
               [](glm::vec2 v) { return glm::vec3(v, 1.f); });
  }
  ClipBuilder& Fade(std::string path, std::initializer_list<std::pair<float, float>> keys,
                    Ease ease = Ease::Linear) {
    return Add(std::move(path), ClipTrack::Property::Alpha, keys, ease,
               [](float v) { return glm::vec3(v, 0.f, 0.f); });
  }
  ClipBuilder& Show(std::string path, std::initializer_list<std::pair<float, bool>> keys) {
    return Add(std::move(path), ClipTrack::Property::Active, keys, Ease::Linear,
               [](bool v) { return glm::vec3(v ? 1.f : 0.f, 0.f, 0.f); });
  }
  ClipBuilder& Sprite(std::string path, std::initializer_list<std::pair<float, const char*>> keys) {
    // Doesn't use Add, since the keys go into sprites and values stays empty.
    ClipTrack track;
    track.path = std::move(path);
    track.property = ClipTrack::Property::Sprite;
    for (const auto& [time, key] : keys) {
      track.times.push_back(time);
      track.sprites.emplace_back(key);
    }
    m_Clip.tracks.push_back(std::move(track));
    return *this;
  }

  // Moves the clip out, so call it once, as the last step.
  Clip Build() { return std::move(m_Clip); }

 private:
  // Value is the type in the key list and toVec packs it: a Move key of 0.2 and (0, 40) becomes
  // time 0.2 and value (0, 40, 0). Both lists grow together, which keeps the player's indexes
  // valid.
  template <class Value, class ToVec>
  ClipBuilder& Add(std::string path, ClipTrack::Property property,
                   std::initializer_list<std::pair<float, Value>> keys, Ease ease, ToVec toVec) {
    ClipTrack track;
    track.path = std::move(path);
    track.property = property;
    track.ease = ease;
    for (const auto& [time, value] : keys) {
      track.times.push_back(time);
      track.values.push_back(toVec(value));
    }
    m_Clip.tracks.push_back(std::move(track));
    return *this;
  }

  Clip m_Clip;
};
