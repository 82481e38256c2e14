/*
 * Shows an elevator by clips named after its height, such as "2" for standing at 2. It keeps a
 * plain pointer to the model data, so Init must come before the height changes show.
 */
#include "board/view/elevator.h"

#include <string>

#include "engine/ui/image.h"

void Elevator::Init(ElevatorData& data) {
  m_Data = &data;
  m_Height = data.Size().z;
  if (m_ElevatorAni) {
    m_ElevatorAni->ClearTracks();
    m_ElevatorAni->SetToSetupPose();
    m_ElevatorAni->Play(std::to_string(m_Height), 0, true);
  }
  ShowArrow();
}

void Elevator::ShowArrow() {
  if (m_Arrow && m_Data)
    m_Arrow->SetSprite(m_Data->IsUp() ? "board/elevator_arrow_down" : "board/elevator_arrow_up");
}

// The change plays once in the carried tiles' move time; then the column
// stands at its new height.
void Elevator::UpdateHeight(float time) {
  if (!m_Data) return;
  int height = m_Data->Size().z;
  if (height == m_Height) return;
  // Going from 1 to 3 plays "1_3" once; m_Height is then set to 3, so the delayed call loops "3".
  if (m_ElevatorAni) m_ElevatorAni->Play(std::to_string(m_Height) + "_" + std::to_string(height), 0, false);
  m_Height = height;
  Invoke(time, [this] {
    if (m_ElevatorAni) m_ElevatorAni->Play(std::to_string(m_Height), 0, true);
    ShowArrow();
  });
}
void Elevator::SitUp(Node& parent) {
  Node& rect = GetNode();
  rect.SetParent(&parent, true);
  // The local transform is reset so that the column stands at the seat's origin.
  rect.localScale = glm::vec3(1.f);
  rect.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
  rect.localPosition = glm::vec3(0.f);
  rect.SetAsFirstSibling();
}
