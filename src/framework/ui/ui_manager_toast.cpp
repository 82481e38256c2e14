// The toast part of the dialog manager.
#include "framework/ui/message_toast.h"
#include "framework/ui/ui_manager.h"

namespace {
constexpr int kToastsMadeInAdvance = 1;
}

void UIManager::InitToast() {
  m_ToastPool.clear();
  m_ToastList.clear();
  for (int i = 0; i < kToastsMadeInAdvance; ++i) {
    MessageToast& toast = MessageToast::Create(GetNode());
    toast.GetNode().SetActive(false);
    m_ToastPool.push_back(toast);
  }
}

MessageToast& UIManager::TakeToast() {
  // Leaves only live toasts in the pool, so the last one can be dereferenced below.
  std::erase_if(m_ToastPool, [](const Ref<MessageToast>& t) { return !t; });
  if (m_ToastPool.empty()) return MessageToast::Create(GetNode());
  MessageToast& toast = *m_ToastPool.back();
  m_ToastPool.pop_back();
  return toast;
}

void UIManager::ShowToast(std::string_view message) {
  std::erase_if(m_ToastList, [](const Ref<MessageToast>& t) { return !t; });
  MessageToast* toast = nullptr;
  // With kMaxToasts at 3, a fourth message reuses the front toast. That one is already active and
  // placed, so only the other branch prepares the node.
  if (static_cast<int>(m_ToastList.size()) >= kMaxToasts) {
    // The oldest gives way at once and starts over with the new message.
    toast = m_ToastList.front().Get();
    m_ToastList.erase(m_ToastList.begin());
  } else {
    toast = &TakeToast();
    Node& node = toast->GetNode();
    // Clears what an earlier showing may have left on a pooled toast and draws it over its
    // siblings.
    node.SetParent(&GetNode());
    node.SetAsLastSibling();
    node.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    node.localScale = glm::vec3(1.f);
    node.SetActive(true);
  }
  m_ToastList.push_back(*toast);
  Ref<MessageToast> ref(*toast);
  // The end action holds a Ref, as the toast may be gone by then. It leaves the on-screen list
  // first and returns to the pool only if still alive.
  toast->Show(message, [this, ref] {
    std::erase_if(m_ToastList, [&](const Ref<MessageToast>& t) { return t == ref; });
    if (!ref) return;
    ref->GetNode().SetActive(false);
    m_ToastPool.push_back(ref);
  });
}
