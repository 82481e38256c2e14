#pragma once
// The two ways a manager exists once per process. A Singleton is a plain
// object made at first access; a MonoSingleton is a component on a
// persistent node named after its class, made at first access or adopted
// from a scene that carries it. Both store the instance before OnInit runs,
// so set-ups that reach each other in a circle get the same object, and
// OnInit runs once per instance.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

// The unqualified name of a class, as the compiler spells it.
template <class T>
std::string_view TypeName() {
  std::string_view s = __PRETTY_FUNCTION__;
  size_t start = s.find("T = ");
  if (start == std::string_view::npos) return "Singleton";
  s.remove_prefix(start + 4);
  s = s.substr(0, s.find_first_of("];"));
  if (size_t colon = s.rfind("::"); colon != std::string_view::npos) s.remove_prefix(colon + 2);
  return s;
}

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual bool IsInited() const = 0;
  virtual void Init() = 0;
  virtual void Destroy() = 0;
};

// The Init both kinds share: OnInit runs once, and a set-up that comes back
// to its own instance while OnInit runs doesn't start it again.
class InitOnce : public ISingleton {
 public:
  bool IsInited() const override { return m_IsInited; }
  void Init() override {
    if (m_IsInited || m_Initing) return;
    m_Initing = true;
    OnInit();
    m_IsInited = true;
    m_Initing = false;
  }

 protected:
  virtual void OnInit() {}

 private:
  bool m_IsInited = false;
  bool m_Initing = false;
};

template <class T>
class Singleton : public InitOnce {
 public:
  static T& Instance() {
    if (!Slot()) {
      Slot() = std::make_unique<T>();
      Slot()->Init();
    }
    return *Slot();
  }
  static bool CheckInstance() { return Slot() != nullptr; }

  // Forgets the instance; the next access makes a fresh one. The old object
  // is kept to the end of the process, since callers may still hold it.
  void Destroy() override {
    if (Slot().get() != this) return;
    Retired().push_back(std::move(Slot()));
  }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
  static std::vector<std::unique_ptr<T>>& Retired() {
    static std::vector<std::unique_ptr<T>> retired;
    return retired;
  }
};

template <class T>
class MonoSingleton : public Component, public InitOnce {
 public:
  static T& Instance() {
    if (!m_Instance) {
      Node& node = Scene::Get().Create(std::string(TypeName<T>()), true);
      // Inside a template build the creation hook waits; register now.
      node.Add<T>().Register();
    }
    return *m_Instance;
  }
  static bool CheckInstance() { return static_cast<bool>(m_Instance); }

  void Destroy() override { GetNode().Destroy(); }

  // Subclasses that add to these call them first.
  void OnCreate() override { Register(); }
  void OnDestroy() override {
    if (m_Instance.Raw() == this) m_Instance = {};
  }

 private:
  void Register() {
    if (m_Instance.Raw() == this && m_Instance) return;
    if (m_Instance) {
      // A duplicate placed in a scene removes itself.
      GetNode().Destroy();
      return;
    }
    m_Instance = Ref<T>(static_cast<T*>(this));
    GetNode().SetPersistent(true);
    Init();
  }

  static inline Ref<T> m_Instance;
};
