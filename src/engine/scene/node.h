#pragma once
// A scene object: a name, a place in the tree, a transform and components.
// The parent owns its children and the node owns its components; everything
// else holds Ref<Node> or Ref<T>. A node's transform is a rectangle in its
// parent's space (anchors, pivot, size), which also serves 3D objects: their
// rectangle is simply empty.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Scene;

struct Rect {
  glm::vec2 min{0.f};
  glm::vec2 max{0.f};
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Node final : public Tracked {
  // What the frame walks read of every node they pass comes first, so that
  // it shares the object's first cache line, followed by the placement.
  // Live components in this subtree that may have work a frame (see
  // Component::OnFrame); the frame walk passes by a subtree with none.
  int m_FrameWorkers = 0;
  bool m_ActiveSelf = true;
  bool m_Destroying = false;
  std::vector<std::unique_ptr<Component>> m_Components;
  std::vector<std::unique_ptr<Node>> m_Children;

 public:
  explicit Node(std::string name = "Node");
  ~Node() override;

  // --- identity and tree ---
  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  Node* Parent() const { return m_Parent; }
  Scene* GetScene() const;
  size_t ChildCount() const { return m_Children.size(); }
  Node* Child(size_t index) const { return index < m_Children.size() ? m_Children[index].get() : nullptr; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return m_Children; }

  Node& AddChild(std::string name);
  // Moves this node under `parent` (or to the scene's root with null). With
  // keepWorld the node stays where it is on screen; otherwise its local
  // placement is kept.
  void SetParent(Node* parent, bool keepWorld = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(m_Parent ? m_Parent->ChildCount() : 0) - 1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // "a/b/c" below this node; the first match by name at each step.
  Node* Find(std::string_view path) const;
  // Depth-first search of the whole subtree by name.
  Node* FindDeep(std::string_view name) const;
  // Visits this node and every descendant, parents first.
  template <class F>
  void Walk(F&& f) {
    f(*this);
    for (auto& c : m_Children) c->Walk(f);
  }

  // --- activity ---
  bool ActiveSelf() const { return m_ActiveSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Destruction happens at the end of the frame; Refs read false at once.
  void Destroy();
  bool Destroying() const { return m_Destroying; }

  // --- components ---
  template <class T, class... Args>
  T& Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* Get() const {
    for (auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    if (T* t = Get<T>()) return *t;
    return Add<T>();
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (T* t = Get<T>()) return t;
    for (auto& c : m_Children)
      if (includeInactive || c->m_ActiveSelf)
        if (T* t = c->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetInParent() const {
    for (const Node* n = this; n; n = n->m_Parent)
      if (T* t = n->Get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
  void RemoveComponent(Component& c);

  // --- rectangle transform (canvas units, y up) ---
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 sizeDelta{0.f};
  // Position of the pivot relative to the anchor point (xy) and depth (z).
  glm::vec3 localPosition{0.f};
  glm::quat localRotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 localScale{1.f};

  glm::vec2 AnchoredPosition() const { return glm::vec2(localPosition); }
  void SetAnchoredPosition(glm::vec2 p) { localPosition.x = p.x, localPosition.y = p.y; }
  void SetSize(glm::vec2 size);  // sizeDelta such that the rectangle has this size
  void SetAnchors(glm::vec2 min, glm::vec2 max) { anchorMin = min, anchorMax = max; }
  // Stretches over the whole parent.
  void Stretch() {
    anchorMin = {0, 0}, anchorMax = {1, 1}, sizeDelta = {0, 0}, localPosition = {0, 0, localPosition.z};
  }
  // Changes the pivot and moves the node so that it stays in place.
  void SetPivotKeepPlace(glm::vec2 newPivot);
  void SetEulerAngles(glm::vec3 degrees);
  glm::vec3 EulerAngles() const;

  // The node's rectangle in its own space (pivot at the origin).
  Rect LocalRect() const;
  // The same, and the placement below, against its parent's rectangle when
  // that is already known (a walk down the tree passes it on; null for a
  // node without a parent), without working the parents out again.
  Rect LocalRectIn(const Rect* parentRect) const;
  glm::mat4 LocalMatrixIn(const Rect* parentRect) const;
  // Both at once for a walk down the tree that also passes on the parent's
  // matrix to the world (or the canvas): this node's rectangle, and its
  // matrix there, parentMatrix * LocalMatrixIn, with the terms of the last
  // row (0, 0, 0, 1) that every placement has left out.
  void PlaceUnder(const glm::mat4& parentMatrix, const Rect* parentRect, Rect& rect, glm::mat4& matrix) const;
  glm::vec2 RectSize() const { return LocalRect().Size(); }
  // Parent space -> this node's space, and this node -> world.
  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }
  void SetWorldPosition(glm::vec3 world);
  glm::vec3 WorldScale() const;
  glm::vec3 LocalToWorld(glm::vec3 p) const { return glm::vec3(WorldMatrix() * glm::vec4(p, 1.f)); }
  glm::vec3 WorldToLocal(glm::vec3 p) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(p, 1.f));
  }

  // Survives scene loads (managers, the dialog canvas).
  void SetPersistent(bool persistent) { m_Persistent = persistent; }
  bool Persistent() const { return m_Persistent; }

 private:
  friend class Scene;
  friend class Component;
  void Attach(std::unique_ptr<Component> c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    for (auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
    for (auto& c : m_Children)
      if (includeInactive || c->m_ActiveSelf) c->CollectInChildren(out, includeInactive);
  }
  // Adds to the frame workers of this node and every node above it.
  void AddFrameWorkers(int delta);
  void Activate();    // hierarchy became active: create/enable components
  void Deactivate();  // hierarchy became inactive: disable components
  void MarkDestroyed();
  std::unique_ptr<Node> Detach();

  std::string m_Name;
  Node* m_Parent = nullptr;
  Scene* m_Scene = nullptr;  // set on roots; children ask their root
  bool m_Persistent = false;
};
