#pragma once
// The inside of a tween, shared by the runner and the handles. A tween is
// either a tweener (one property from a start to an end value) or a
// sequence (a timeline of nested tweens and callbacks). Only the engine's
// tween code includes this.
#include <functional>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/signal.h"

namespace tween::detail {

using Shape = std::function<glm::vec4(glm::vec4 from, glm::vec4 to, float eased)>;

struct SequenceItem {
  float at = 0.f;
  std::shared_ptr<TweenData> tween;  // or a callback
  Callback<> call;
  bool done = false;  // callback fired, or tween passed its end
};

struct TweenData {
  bool isSequence = false;
  float delay = 0.f;
  float duration = 0.f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  ::Ease ease = ::Ease::OutQuad;
  bool unscaled = false;
  bool relative = false;
  bool paused = false;
  bool started = false;
  bool finished = false;  // completed or killed
  bool nested = false;
  float elapsed = 0.f;
  std::string id;
  Callback<> onComplete;
  Callback<> onUpdate;

  // Tweener.
  std::shared_ptr<::detail::Liveness> target;
  const Node* node = nullptr;
  std::function<glm::vec4()> get;
  std::function<void(glm::vec4)> set;
  Shape shape;  // null: straight interpolation
  glm::vec4 from{0.f}, to{0.f};
  bool hasFrom = false;

  // Sequence.
  std::vector<SequenceItem> items;
  float lastInsert = 0.f;  // where Join starts
  int lastLoop = 0;
  float lastTime = 0.f;

  bool Infinite() const { return loops < 0; }
  float Total() const {
    return Infinite() ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
  }
};

// Moves a tween to `time` seconds after it began (delay included). Returns
// false when a target was found dead. Callbacks run only with `callbacks`.
bool Goto(TweenData& d, float time, bool callbacks);
// Whether every target below is alive.
bool TargetsAlive(const TweenData& d);
bool TargetsNode(const TweenData& d, const Node& node);

// The runner: the top-level tweens, ticked once a frame.
class Runner {
 public:
  static Runner& Get();
  void Add(std::shared_ptr<TweenData> d);
  void Remove(const TweenData& d);
  void Tick(float dt);
  void Finish(TweenData& d, bool complete);
  int KillIf(const std::function<bool(const TweenData&)>& pred, bool complete);
  int LiveCount() const;
  void SetCapacity(int tweens, int sequences);
  std::pair<int, int> Capacity() const { return {m_TweenCapacity, m_SequenceCapacity}; }

 private:
  void Hook();
  std::vector<std::shared_ptr<TweenData>> m_Active;
  int m_TweenCapacity = 0;
  int m_SequenceCapacity = 0;
  Ref<Node> m_SceneToken;
  double m_LastReal = 0.0;
};

}  // namespace tween::detail
