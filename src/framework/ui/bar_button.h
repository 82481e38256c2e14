#pragma once
// One tab of a tab bar: a selected and an unselected look, red-point
// markers and a callback with the tab's index. The bar that owns the tabs
// decides the selection and calls UpdateState on each.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class BarButton : public Component {
 public:
  Ref<Button> m_Btn;
  Ref<Node> m_SelectObj;
  Ref<Node> m_UnselectObj;
  std::vector<Ref<Node>> m_RedPointObjs;
  Ref<Text> m_Text;

  void AddListener(int index, int selectIndex, const std::string& name,
                   std::function<void(int)> selectAction);
  void UpdateState(int selectIndex);
  void UpdateRedPoint(bool isShow);
  void OnClickBtn();
  int Index() const { return m_Index; }

 private:
  int m_Index = 0;
  std::function<void(int)> m_SelectAction;
};
