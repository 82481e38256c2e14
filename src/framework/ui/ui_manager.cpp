/*
 * Keeps m_UIList as the stack of open dialogs, front newest, made of refs that can die, so the
 * lookups skip dead entries. Opening joins the callbacks, lists the dialog, shows it and then
 * raises the show event. Closing takes it off the list and starts its close, and the dialog
 * reports back through OnDialogFinished.
 */
#include "framework/ui/ui_manager.h"

#include "engine/ui/canvas.h"
#include "framework/core/event_manager.h"
#include "framework/core/game_config.h"

// The static is made on the first call, so a builder can be installed before any manager exists.
std::function<Node&(Node& parent)>& UIManager::GameCheatBuilder() {
  static std::function<Node&(Node&)> builder;
  return builder;
}

void UIManager::OnInit() {
  m_UIList.clear();
  Canvas& canvas = GetNode().GetOrAdd<Canvas>();
  canvas.mode = Canvas::Mode::Screen;
  canvas.SetSorting(SortingLayer::Dialog, DefaultSortingOrder);
  m_Canvas = canvas;
  if (!GameConfig::Product() && GameCheatBuilder()) {
    Node& cheat = GameCheatBuilder()(GetNode());
    cheat.SetActive(false);
    m_GameCheat = cheat;
  }
  InitToast();
}

UIBase* UIManager::GetUI(const std::type_info& type) const {
  for (const Ref<UIBase>& d : m_UIList)
    if (UIBase* dialog = d.TryGet(); dialog && typeid(*dialog) == type) return dialog;
  return nullptr;
}

UIBase* UIManager::GetLastOpenUI() const {
  for (const Ref<UIBase>& d : m_UIList)
    if (d) return d.Get();
  return nullptr;
}

std::vector<UIBase*> UIManager::OpenDialogs() const {
  std::vector<UIBase*> out;
  for (const Ref<UIBase>& d : m_UIList)
    if (d) out.push_back(d.Get());
  return out;
}

bool UIManager::HasOpenedDialogNoContainTransitions() const {
  auto open = OpenDialogs();
  // Only a lone transition counts as nothing open; a transition together with another dialog still
  // gives true.
  if (open.size() == 1 && open.front()->IsTransition()) return false;
  return !open.empty();
}

void UIManager::Open(UIBase& dialog, const IUIData* data, UICallbacks callbacks) {
  dialog.AddBeforeClose(std::move(callbacks.onBeforeClose));
  dialog.AddClosed(std::move(callbacks.onCloseed));
  dialog.AddBeforeShow(std::move(callbacks.onBeforeShow));
  dialog.AddShowComplete(std::move(callbacks.onShowComplete));
  // ShowUI has unlisted a reused dialog by now, so it is listed once. Listing comes before Show,
  // so code that Show runs already finds this dialog on top.
  m_UIList.insert(m_UIList.begin(), Ref<UIBase>(dialog));
  dialog.Show(data);
  EventManager::Instance().TriggerEvent(events::UI_EVENT_EXIST_SHOW_DIALOG);
}

void UIManager::Unlist(UIBase& dialog) {
  // Dead entries are swept out in the same pass.
  std::erase_if(m_UIList, [&](const Ref<UIBase>& d) { return !d || d.Raw() == &dialog; });
}

void UIManager::CloseUI(UIBase* dialog) {
  if (!dialog) return;
  // Unlisted before Close, so a lookup made during the close no longer returns it.
  Unlist(*dialog);
  dialog->Close();
}

void UIManager::OnDialogFinished() {
  // Raised only when no listed dialog is left, so closing one of two stays silent.
  if (!HasOpenedDialog()) EventManager::Instance().TriggerEvent(events::UI_EVENT_CLOSE_ALL_DIALOG);
}

void UIManager::SceneChanged() {
  if (m_Canvas) m_Canvas->FitScreen();
}

void UIManager::ShowGameCheat() {
  if (m_GameCheat && !m_GameCheat->ActiveSelf()) m_GameCheat->SetActive(true);
}

void UIManager::HideGameCheat() {
  if (m_GameCheat && m_GameCheat->ActiveSelf()) m_GameCheat->SetActive(false);
}
