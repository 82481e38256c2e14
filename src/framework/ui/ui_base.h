#pragma once
// The base of every dialog. UIManager makes a dialog from its template (the
// dialog's own Build), shows it and closes it; the dialog reads its open-data
// in OnInit and closes itself with CloseSelf. The four callback chains gather
// over reopenings and are emptied when the dialog has finished closing.
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/ui/ui_data.h"

class UIBase : public Component {
 public:
  PanelHideType HideType = PanelHideType::PopCommon;
  PanelShowType ShowType = PanelShowType::PopCommon;
  // What the presets animate; a dialog without one shows and closes at once.
  Ref<Node> m_Content;

  // The template: builds the dialog's nodes under `root` and wires its
  // fields. Dialogs override it in their `_layout.cpp`.
  virtual void Build(Node& /*root*/) {}

  UIBase& AddBeforeShow(Callback<> cb);
  UIBase& AddShowComplete(Callback<> cb);
  UIBase& AddBeforeClose(Callback<> cb);
  UIBase& AddClosed(Callback<> cb);

  // Only UIManager calls these.
  void Show(const IUIData* data = nullptr);
  void Close();

  bool IsClosing() const { return m_IsClose; }
  // Shown to the end of its show animation and not closing: its buttons
  // stay where they are drawn. While a dialog pops in or out they grow or
  // shrink under the finger, and a press may end on another button.
  bool IsSettled() const { return m_Shown && !m_IsClose; }
  // The level transition and the loading overlay are screens rather than
  // pop-ups, which some stack queries pass over.
  virtual bool IsTransition() const { return false; }
  virtual bool IsLoadingOverlay() const { return false; }
  // The entry for a template's background control; closes by default.
  virtual void OnClickBackgroundButton() { CloseSelf(); }

 protected:
  virtual void OnInit(const IUIData* /*data*/) {}
  virtual void OnBeforeShowAnimation() {}
  virtual void OnShowComplete() {}
  virtual void OnBeforeHideAnimation() {}
  virtual void OnClose() {}

  void CloseSelf();

 private:
  void OnShowAnimationComplete();
  void OnHideAnimationComplete();
  void RemoveAllListener();
  static void Invoke(const std::vector<Callback<>>& chain);

  std::vector<Callback<>> m_OnBeforeShow;
  std::vector<Callback<>> m_OnShowComplete;
  std::vector<Callback<>> m_OnBeforeClose;
  std::vector<Callback<>> m_OnCloseed;
  bool m_IsClose = false;
  bool m_Shown = false;
  bool m_Finished = false;
};
