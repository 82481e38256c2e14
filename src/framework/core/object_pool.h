#pragma once
// Pools of scene objects that come and go often (tiles, effects, toasts,
// flying coins): taken from the pool and given back instead of being made
// and destroyed. The pool owns its free objects; a handed-out object
// belongs to its user until it comes back. The last one given back is
// reused first.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

template <class T>
class ObjectPool {
 public:
  using CreateFn = std::function<T&(Node& parent)>;

  ObjectPool(Node& parent, CreateFn create, int defaultNum, bool needSetActive = true)
      : m_Parent(parent), m_CreateObjectFunc(std::move(create)), m_NeedSetActive(needSetActive) {
    for (int i = 0; i < defaultNum; ++i) RecycleObject(&CreateObject());
  }
  virtual ~ObjectPool() = default;

  // The last free object that still exists, or a new one; under `parent`
  // (at its origin, unrotated, scale one) when one is given; active.
  T& UseObject(Node* parent = nullptr) {
    T* object = nullptr;
    while (!object && !m_List.empty()) {
      object = m_List.back().TryGet();
      m_List.pop_back();
    }
    if (!object) object = &CreateObject();
    UseEvent(*object);
    Node& node = object->GetNode();
    if (parent) {
      node.SetParent(parent, false);
      node.localPosition = glm::vec3(0.f);
      node.localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
      node.localScale = glm::vec3(1.f);
    }
    node.SetActive(true);
    return *object;
  }

  void RecycleObject(T* object) {
    if (!object || !object->IsAlive() || object->GetNode().Destroying()) return;
    bool free =
        std::any_of(m_List.begin(), m_List.end(), [&](const Ref<T>& r) { return r.TryGet() == object; });
    if (free) return;
    Node& node = object->GetNode();
    if (m_Parent) node.SetParent(m_Parent.TryGet(), true);
    if (m_NeedSetActive) node.SetActive(false);
    RecycleEvent(*object);
    m_List.emplace_back(*object);
  }

  size_t FreeCount() const { return m_List.size(); }

 protected:
  virtual void CreateEvent(T&) {}
  virtual void UseEvent(T&) {}
  virtual void RecycleEvent(T&) {}

 private:
  T& CreateObject() {
    T& object = m_CreateObjectFunc(*m_Parent);
    CreateEvent(object);
    return object;
  }

  Ref<Node> m_Parent;
  CreateFn m_CreateObjectFunc;
  std::vector<Ref<T>> m_List;
  bool m_NeedSetActive;
};

// One pool per key (a special-tile kind, an effect kind).
template <class K, class T>
class ObjectsPool {
 public:
  using CreateFn = std::function<T&(K key, Node& parent)>;

  ObjectsPool(Node& parent, CreateFn create, const std::vector<std::pair<K, int>>& counts) {
    for (const auto& [key, count] : counts) {
      K k = key;
      m_Dic.emplace(k, std::make_unique<ObjectPool<T>>(
                           parent, [create, k](Node& p) -> T& { return create(k, p); }, count, true));
    }
  }

  T* UseObject(K key, Node* parent = nullptr) {
    auto it = m_Dic.find(key);
    return it == m_Dic.end() ? nullptr : &it->second->UseObject(parent);
  }
  void RecycleObject(K key, T* object) {
    auto it = m_Dic.find(key);
    if (it != m_Dic.end()) it->second->RecycleObject(object);
  }

 private:
  std::map<K, std::unique_ptr<ObjectPool<T>>> m_Dic;
};

// What marks the root of an object that a MonoObjPool made.
class PoolItem : public Component {};

// A component that owns one pool of objects built from the template set on
// its object. Free objects wait under `m_Parent` (the pool's own object when
// none is set).
class MonoObjPool : public Component {
 public:
  using Template = std::function<Node&(Node& parent)>;

  Ref<Node> m_Parent;
  Template m_Template;

  // Builds the pool with `defaultNum` objects made in advance; a second call
  // starts a new pool (the objects of the first stay where they are).
  void Init(int defaultNum, bool needSetActive = true);
  bool IsReady() const { return m_ObjectPool != nullptr; }

  // The T of an object handed out by the pool (null before Init, or when
  // the object has no T).
  template <class T = PoolItem>
  T* UseObject(Node* parent = nullptr) {
    if (!m_ObjectPool) return nullptr;
    Node& node = m_ObjectPool->UseObject(parent).GetNode();
    return node.Get<T>();
  }
  // Gives back the object of one of its components; one that this pool
  // didn't make is ignored.
  void RecycleObject(Component& component);

 private:
  std::unique_ptr<ObjectPool<PoolItem>> m_ObjectPool;
};
