#pragma once
// The dialog stack. UIManager owns the one canvas on which every dialog
// draws (sorting layer "Dialog"), opens dialogs by type from their templates
// (reusing an open one), keeps the open dialogs newest first, closes them,
// and shows toasts. It is a persistent singleton: dialogs survive scene loads.
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/build_scope.h"
#include "framework/core/singleton.h"
#include "framework/ui/ui_base.h"

class Canvas;
class MessageToast;

class UIManager : public MonoSingleton<UIManager> {
 public:
  static constexpr std::string_view DialogPath = "Prefab/Dialog/";
  static constexpr std::string_view ToastPath = "Prefab/Dialog/MessageToast";
  static constexpr std::string_view GameCheatPath = "Prefab/Dialog/GameCheat";
  static constexpr int DefaultSortingOrder = 0;
  static constexpr int kMaxToasts = 3;

  // The debug tools build the cheat panel; the start-up installs this
  // before the manager first wakes. Unused in a product build.
  static std::function<Node&(Node& parent)>& GameCheatBuilder();

  // Opens the dialog of type T, or brings the open one to the top and shows
  // it again with the new data; the callbacks join its chains.
  template <class T>
  T& ShowUI(const IUIData* data = nullptr, UICallbacks callbacks = {}) {
    T* dialog = GetUI<T>();
    if (dialog)
      Unlist(*dialog);
    else
      dialog = &Create<T>();
    Open(*dialog, data, std::move(callbacks));
    return *dialog;
  }
  template <class T>
  T& ShowUI(const IUIData& data, UICallbacks callbacks = {}) {
    return ShowUI<T>(&data, std::move(callbacks));
  }

  // The topmost open dialog of exactly this type (a derived type does not
  // match); never one that is closing.
  template <class T>
  T* GetUI() const {
    return static_cast<T*>(GetUI(typeid(T)));
  }
  UIBase* GetUI(const std::type_info& type) const;
  UIBase* GetLastOpenUI() const;

  template <class T>
  void CloseUI() {
    CloseUI(GetUI<T>());
  }
  void CloseUI(UIBase* dialog);

  bool HasOpenedDialog() const { return !OpenDialogs().empty(); }
  bool HasOpenedDialogNoContainTransitions() const;
  static bool IsNoUpgradeUI(const UIBase* dialog) {
    return dialog && (dialog->IsTransition() || dialog->IsLoadingOverlay());
  }
  // Open dialogs, top first (dead entries skipped).
  std::vector<UIBase*> OpenDialogs() const;

  void SceneChanged();
  void ShowGameCheat();
  void HideGameCheat();
  void ShowToast(std::string_view message);
  int ToastsOnScreen() const { return static_cast<int>(m_ToastList.size()); }

  // UIBase reports the end of its close here.
  void OnDialogFinished();

 protected:
  void OnInit() override;

 private:
  template <class T>
  T& Create() {
    Node& node = GetNode().AddChild(std::string(TypeName<T>()));
    T* dialog = nullptr;
    {
      BuildScope scope;
      dialog = &node.Add<T>();
      dialog->Build(node);
    }
    return *dialog;
  }
  void Open(UIBase& dialog, const IUIData* data, UICallbacks callbacks);
  void Unlist(UIBase& dialog);
  void InitToast();
  MessageToast& TakeToast();

  Ref<Canvas> m_Canvas;
  std::vector<Ref<UIBase>> m_UIList;
  Ref<Node> m_GameCheat;
  std::vector<Ref<MessageToast>> m_ToastPool;
  std::vector<Ref<MessageToast>> m_ToastList;
};
