#pragma once
// The level-start streamer: a banner sweeps open across the board with one
// goal item per goal, then its items fly into the goal bar. The level
// controller plays it when the deal-in has ended.
#include <functional>
#include <memory>
#include <vector>

#include "board/model/target_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class CanvasGroup;
class TargetItem;

class PreGameAni : public Component {
 public:
  static constexpr glm::vec2 m_StartSize{0.f, 800.f};
  static constexpr glm::vec2 m_StreamerEndSize{1080.f, 285.f};
  static constexpr glm::vec2 m_StreamerMaskEndSize{1080.f, 800.f};

  Ref<CanvasGroup> m_CanvasGroup;
  Ref<Node> m_Streamer, m_StreamerMask, m_TargetParent;
  std::function<TargetItem&(Node& parent)> m_TargetItem;

  void Init();
  void ShowTarget(bool hard, const std::vector<std::shared_ptr<TargetData>>& goals,
                  std::function<void()> onCompleteCard, std::function<void()> onCompleteUI);

 private:
  void FlyItems();
  std::vector<Ref<TargetItem>> m_TargetItemPool, m_ShowList;
  bool m_IsDifficultyLevel = false;
};
