#include "board/view/elevator.h"

#include "board/view/card_constant.h"
#include "engine/anim/tween.h"
#include "engine/ui/image.h"

namespace {
constexpr int kMaxLayers = 4;
}

void Elevator::Init(ElevatorData& data) {
  m_Data = &data;
  m_Height = data.Size().z;
  ShowHeight(m_Height);
}

// Layer i stands one board layer above layer i-1, as the carried tiles do.
void Elevator::ShowHeight(int height) {
  if (!m_Layers) return;
  for (int i = 0; i < kMaxLayers && i < int(m_Layers->ChildCount()); ++i) {
    Node* layer = m_Layers->Child(i);
    layer->SetActive(i < std::max(height, 1));
    layer->localPosition = {i * CardConstant::CardGroupOffsetX, i * CardConstant::CardGroupOffsetY, 0.f};
  }
  if (m_Arrow && m_Data)
    m_Arrow->SetSprite(m_Data->IsUp() ? "board/elevator_arrow_down" : "board/elevator_arrow_up");
}

void Elevator::UpdateHeight(float time) {
  if (!m_Data) return;
  int height = m_Data->Size().z;
  if (height == m_Height) return;
  int old = m_Height;
  m_Height = height;
  if (!m_Layers) return;
  // Layers slide into their new stack in the move time.
  for (int i = 0; i < kMaxLayers && i < int(m_Layers->ChildCount()); ++i) {
    Node* layer = m_Layers->Child(i);
    bool on = i < std::max(height, 1);
    layer->SetActive(on || i < std::max(old, 1));
    glm::vec3 to = on ? glm::vec3(i * CardConstant::CardGroupOffsetX, i * CardConstant::CardGroupOffsetY, 0.f)
                      : glm::vec3(0.f);
    tween::LocalMove(*layer, to, time);
  }
  Invoke(time, [this] { ShowHeight(m_Height); });
}

void Elevator::SitUp(Node& parent) {
  Node& rect = GetNode();
  rect.SetParent(&parent, true);
  rect.localScale = glm::vec3(1.f);
  rect.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
  rect.localPosition = glm::vec3(0.f);
  rect.SetAsFirstSibling();
}
