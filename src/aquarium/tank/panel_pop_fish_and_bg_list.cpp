/*
 * Fills a dialog with one tile per background row and handles their callbacks. Each opening
 * rebuilds the tiles from the table, while the close button is wired once, and both it and the
 * tiles close through OnCloseDialog.
 */
#include "aquarium/tank/panel_pop_fish_and_bg_list.h"

#include "aquarium/core/aquarium_manager.h"
#include "framework/ui/ui_manager.h"

void PanelPopFishAndBgList::OnInit(const IUIData* data) {
  UIBase::OnInit(data);
  // A reopened dialog runs OnInit again, so without this flag the close button would gain another
  // listener each time.
  if (!m_Wired) {
    m_Wired = true;
    m_BgItemObj->SetActive(false);
    m_CloseBtn->AddListener([this] { OnClickCloseBtn(); });
  }
  if (const auto* open = dynamic_cast<const PanelPopFIshAndBgListData*>(data))
    m_UIData = *open, m_HasData = true;
  InitSceneListUI();
}

void PanelPopFishAndBgList::InitSceneListUI() {
  // A reopened dialog is the same object: its old tiles go first.
  for (const Ref<BgItem>& old : m_BgItemList)
    if (old) old->GetNode().Destroy();
  m_BgItemList.clear();
  for (const NewBgConfig& row : AquariumManager::Instance().GetBgConfigList()) {
    BgItem& tile = BgItem::Build(*m_BgItemParent);
    tile.GetNode().SetActive(true);
    tile.InitItem(row);
    tile.SetCloseDialogAction([this] { OnCloseDialog(); });
    tile.SetUncheckAction([this](BgItem& chosen) { OnCheckScene(chosen); });
    m_BgItemList.emplace_back(&tile);
  }
}

void PanelPopFishAndBgList::OnCheckScene(BgItem& chosen) {
  // Unchecks the other tiles, so at most the chosen one stays checked.
  for (const Ref<BgItem>& tile : m_BgItemList)
    if (tile && tile.Raw() != &chosen) tile->SetCheck(false);
}

void PanelPopFishAndBgList::OnCloseDialog() { UIManager::Instance().CloseUI(this); }

void PanelPopFishAndBgList::OnClickCloseBtn() { OnCloseDialog(); }
