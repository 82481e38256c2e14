#include "framework/ui/ui_base.h"

#include "engine/ui/canvas_group.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/ui_manager.h"

namespace {
void Append(std::vector<Callback<>>& chain, Callback<> cb) {
  if (cb) chain.push_back(std::move(cb));
}
}  // namespace

UIBase& UIBase::AddBeforeShow(Callback<> cb) { return Append(m_OnBeforeShow, std::move(cb)), *this; }
UIBase& UIBase::AddShowComplete(Callback<> cb) { return Append(m_OnShowComplete, std::move(cb)), *this; }
UIBase& UIBase::AddBeforeClose(Callback<> cb) { return Append(m_OnBeforeClose, std::move(cb)), *this; }
UIBase& UIBase::AddClosed(Callback<> cb) { return Append(m_OnCloseed, std::move(cb)), *this; }

void UIBase::Invoke(const std::vector<Callback<>>& chain) {
  // A callback may add to the chain it runs from; it waits for the next run.
  auto copy = chain;
  for (const Callback<>& cb : copy) cb.Call();
}

void UIBase::Show(const IUIData* data) {
  m_Shown = false;
  OnInit(data);
  GetNode().SetActive(true);
  Invoke(m_OnBeforeShow);
  OnBeforeShowAnimation();
  if (!m_Content) {
    OnShowAnimationComplete();
    return;
  }
  CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
  UIAnimation(*this)
      .SetShowAnimationComplete([this] { OnShowAnimationComplete(); })
      .Show(ShowType, *m_Content, &group);
}

void UIBase::OnShowAnimationComplete() {
  m_Shown = true;
  Invoke(m_OnShowComplete);
  OnShowComplete();
}

void UIBase::Close() {
  // A dialog closes once: a second close (a double tap on its button, a
  // caller and the dialog itself both closing it) would run the close
  // callbacks again on a dialog that is already going.
  if (m_IsClose) return;
  m_IsClose = true;
  Invoke(m_OnBeforeClose);
  OnBeforeHideAnimation();
  if (!m_Content || HideType == PanelHideType::None) {
    OnHideAnimationComplete();
    return;
  }
  CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
  UIAnimation(*this)
      .SetHideAnimationComplete([this] { OnHideAnimationComplete(); })
      .Hide(HideType, *m_Content, &group);
}

void UIBase::OnHideAnimationComplete() {
  if (m_Finished) return;
  m_Finished = true;
  Invoke(m_OnCloseed);
  OnClose();
  RemoveAllListener();
  GetNode().Destroy();
  UIManager::Instance().OnDialogFinished();
}

void UIBase::RemoveAllListener() {
  m_OnBeforeShow.clear();
  m_OnShowComplete.clear();
  m_OnBeforeClose.clear();
  m_OnCloseed.clear();
}

void UIBase::CloseSelf() { UIManager::Instance().CloseUI(this); }
