/*
 * Shows one tab as selected or not by comparing the bar's selected index with its own, and reports
 * a tap with that index. A tap does not change the look; that waits for UpdateState.
 */
#include "framework/ui/bar_button.h"

#include "framework/core/extension_method.h"

void BarButton::AddListener(int index, int selectIndex, const std::string& name,
                            std::function<void(int)> selectAction) {
  m_SelectAction = std::move(selectAction);
  // Must be stored before UpdateState below, which compares against it.
  m_Index = index;
  if (m_Btn) m_Btn->onClick.Add(*this, [this] { OnClickBtn(); });
  if (m_Text) m_Text->SetText(name);
  UpdateState(selectIndex);
}

void BarButton::UpdateState(int selectIndex) {
  bool selected = selectIndex == m_Index;
  ExtensionMethod::SafeSetActive(m_SelectObj.Get(), selected);
  ExtensionMethod::SafeSetActive(m_UnselectObj.Get(), !selected);
}

void BarButton::UpdateRedPoint(bool isShow) {
  for (const Ref<Node>& point : m_RedPointObjs)
    if (point) point->SetActive(isShow);
}

void BarButton::OnClickBtn() {
  if (m_SelectAction) m_SelectAction(m_Index);
}
