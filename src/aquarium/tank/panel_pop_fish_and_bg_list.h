#pragma once
// The backgrounds dialog of the home screen's fish-list button: one tile
// per background of the table, locked until its level is won; choosing one
// puts it behind the tank. Opened through UIManager with a
// PanelPopFIshAndBgListData.
#include <vector>

#include "aquarium/tank/bg_item.h"
#include "framework/ui/ui_base.h"
#include "framework/ui/ui_data.h"

struct PanelPopFIshAndBgListData : IUIData {
  int m_TabIndex = 0;
};

class PanelPopFishAndBgList : public UIBase {
 public:
  Ref<ButtonTouchEffect> m_CloseBtn;
  Ref<Node> m_BgItemParent;
  Ref<Node> m_BgItemObj;  // the hidden tile, whose look the copies follow
  std::vector<Ref<BgItem>> m_BgItemList;

  void Build(Node& root) override;
  void OnCheckScene(BgItem& chosen);
  void OnCloseDialog();
  void OnClickCloseBtn();
  const PanelPopFIshAndBgListData* OpenData() const { return m_HasData ? &m_UIData : nullptr; }

 protected:
  void OnInit(const IUIData* data) override;

 private:
  void InitSceneListUI();
  PanelPopFIshAndBgListData m_UIData;
  bool m_HasData = false;
  bool m_Wired = false;
};
