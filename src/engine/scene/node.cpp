/*
 * Keeps the tree of nodes, its activity and its placement. A parent owns its children, so moving
 * or destroying a node goes through Detach, which also takes the subtree's frame workers off the
 * ancestors' counts. SetParent, SetActive and Destroy look at activity up the chain and hand a
 * change down the subtree through Activate or Deactivate. Rectangles and matrices are not cached:
 * they are worked out on each call from anchors, pivot, size and local transform, and depend on
 * the ancestors' rectangles unless the caller passes the parent's in.
 */
#include "engine/scene/node.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/log.h"
#include "engine/scene/build_scope.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace {

// Where the pivot's anchor lies in the parent's rectangle.
glm::vec2 AnchorPoint(const Node& n, const Rect* parentRect) {
  if (!parentRect) return glm::vec2(0.f);
  const Rect& pr = *parentRect;
  // With a parent from -50 to 50 and anchors 0 and 1 on an axis, the two points are -50 and 50; a
  // pivot of 0.25 then gives -25.
  glm::vec2 anchorMinPt = pr.min + pr.Size() * n.anchorMin;
  glm::vec2 anchorMaxPt = pr.min + pr.Size() * n.anchorMax;
  // With stretched anchors the pivot sits at the pivot's place between them.
  return anchorMinPt + (anchorMaxPt - anchorMinPt) * n.pivot;
}

}  // namespace

Node::Node(std::string name) : m_Name(std::move(name)) {}

Node::~Node() {
  // Components go first, then children, then the rest, as they always have:
  // a component's destructor may still read its node.
  m_Components.clear();
  m_Children.clear();
}

Scene* Node::GetScene() const { return &Scene::Get(); }

Node& Node::AddChild(std::string name) {
  auto child = std::make_unique<Node>(std::move(name));
  child->m_Parent = this;
  Node& ref = *child;
  m_Children.push_back(std::move(child));
  return ref;
}

std::unique_ptr<Node> Node::Detach() {
  if (!m_Parent) return nullptr;
  auto& siblings = m_Parent->m_Children;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
  // Ownership is taken out before the erase, which would otherwise destroy this node. The workers
  // must leave the ancestors' counts while m_Parent still leads there.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  if (m_FrameWorkers) m_Parent->AddFrameWorkers(-m_FrameWorkers);
  m_Parent = nullptr;
  return self;
}

void Node::SetParent(Node* parent, bool keepWorld) {
  if (!parent) parent = &Scene::Get().Root();
  if (parent == m_Parent) return;
  // Checked before anything changes, so a throw leaves the tree as it was. Starting at the new
  // parent itself also catches a node put under itself.
  for (Node* p = parent; p; p = p->m_Parent)
    if (p == this) throw std::logic_error("a node cannot become its own descendant");
  // Matrix and activity are read while the node still hangs in its old place, since both depend on
  // the ancestors.
  glm::mat4 world = WorldMatrix();
  bool wasActive = ActiveInHierarchy();
  std::unique_ptr<Node> self = Detach();
  m_Parent = parent;
  parent->m_Children.push_back(std::move(self));
  if (m_FrameWorkers) parent->AddFrameWorkers(m_FrameWorkers);
  if (keepWorld) {
    glm::mat4 local = glm::inverse(parent->WorldMatrix()) * world;
    glm::vec3 pos = glm::vec3(local[3]);
    glm::vec3 scale{glm::length(glm::vec3(local[0])), glm::length(glm::vec3(local[1])),
                    glm::length(glm::vec3(local[2]))};
    glm::mat3 rot(glm::vec3(local[0]) / scale.x, glm::vec3(local[1]) / scale.y,
                  glm::vec3(local[2]) / scale.z);
    localScale = scale;
    localRotation = glm::quat_cast(rot);
    // The anchor point moved with the parent; find the offset that puts the pivot here.
    localPosition = {0.f, 0.f, 0.f};
    // With a zero offset the translation is the bare anchor point: if that is at x 50 and the
    // pivot belongs at x 30, localPosition.x becomes -20.
    glm::vec3 zero = glm::vec3(LocalMatrix()[3]);
    localPosition = pos - zero;
  }
  // Only a change of activity is passed on; a move between two active places calls neither.
  bool isActive = ActiveInHierarchy();
  if (wasActive && !isActive) Deactivate();
  if (!wasActive && isActive) Activate();
}

int Node::SiblingIndex() const {
  if (!m_Parent) return 0;
  auto& s = m_Parent->m_Children;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!m_Parent) return;
  auto& s = m_Parent->m_Children;
  int from = SiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
  if (from == index) return;
  // The index is the final place, counted after the removal: in A B C D, moving A to 2 leaves B C
  // D and then gives B C A D.
  auto self = std::move(s[static_cast<size_t>(from)]);
  s.erase(s.begin() + from);
  s.insert(s.begin() + index, std::move(self));
}

// An empty path gives this node. There is no going back: if the first "a" has no "b", "a/b" is
// null even when a second "a" has one.
Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& c : at->m_Children)
      if (c->m_Name == part && !c->m_Destroying) {
        next = c.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(at);
}

Node* Node::FindDeep(std::string_view name) const {
  for (auto& c : m_Children) {
    if (c->m_Name == name && !c->m_Destroying) return c.get();
    if (Node* n = c->FindDeep(name)) return n;
  }
  return nullptr;
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->m_Parent)
    if (!n->m_ActiveSelf || n->m_Destroying) return false;
  // Only nodes under a scene root live; a detached template is dormant.
  const Node* root = this;
  while (root->m_Parent) root = root->m_Parent;
  return root->m_Scene != nullptr;
}

void Node::SetActive(bool active) {
  if (m_ActiveSelf == active) return;
  // Under an inactive parent only the flag changes; Activate reads it when the parent's turn
  // comes.
  bool parentActive = !m_Parent || m_Parent->ActiveInHierarchy();
  if (!m_Parent) {
    const Node* root = this;
    parentActive = root->m_Scene != nullptr;
  }
  m_ActiveSelf = active;
  if (!parentActive) return;
  if (active)
    Activate();
  else
    Deactivate();
}

// A subtree with 3 workers passes -3 up from its old parent when detached and 3 up from the new
// one in SetParent. Scene::RunFrame skips a node whose count is 0, so a count left too low could
// silence OnFrame below it.
void Node::AddFrameWorkers(int delta) {
  for (Node* n = this; n; n = n->m_Parent) n->m_FrameWorkers += delta;
}

void Node::Attach(std::unique_ptr<Component> c) {
  // The component knows its node and is in the list before it is activated. The reference stays
  // good because only the pointer moves.
  c->m_Node = this;
  Component& ref = *c;
  m_Components.push_back(std::move(c));
  BuildScope::Activate(ref);
}

void Node::RemoveComponent(Component& c) {
  auto it = std::find_if(m_Components.begin(), m_Components.end(), [&](auto& p) { return p.get() == &c; });
  if (it == m_Components.end()) return;
  if (c.m_Live) {
    c.SetLive(false);
    logging::Guard("OnDisable", [&] { c.OnDisable(); });
  }
  Scene::Get().GetScheduler().CancelAll(c);
  if (c.m_Created) logging::Guard("OnDestroy", [&] { c.OnDestroy(); });
  c.SetFrameWork(false);
  c.MarkDead();
  // The object outlives its removal until the scene clears this list at the end of the frame, so a
  // component may remove itself from one of its own methods.
  Scene::Get().KeepUntilEndOfFrame(std::move(*it));
  m_Components.erase(it);
}

// A node's components come before its children, and a child switched off by its own flag keeps its
// whole subtree out. Deactivate runs children first.
void Node::Activate() {
  for (size_t i = 0; i < m_Components.size(); ++i) BuildScope::Activate(*m_Components[i]);
  for (size_t i = 0; i < m_Children.size(); ++i) {
    Node* c = m_Children[i].get();
    if (c->m_ActiveSelf && !c->m_Destroying) c->Activate();
  }
}

void Node::Deactivate() {
  for (size_t i = 0; i < m_Children.size(); ++i)
    if (m_Children[i]->m_ActiveSelf) m_Children[i]->Deactivate();
  for (size_t i = 0; i < m_Components.size(); ++i) {
    Component& c = *m_Components[i];
    // Done for components that are not live too. Activating the node again does not bring the
    // cancelled routines and delayed calls back.
    Scene::Get().GetScheduler().CancelAll(c);
    if (!c.m_Live) continue;
    c.SetLive(false);
    if (!Scene::Get().ShuttingDown()) logging::Guard("OnDisable", [&] { c.OnDisable(); });
  }
}

void Node::MarkDestroyed() {
  // By index: an OnDestroy may add children or components here, which moves
  // the lists.
  for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->MarkDestroyed();
  for (size_t i = 0; i < m_Components.size(); ++i) {
    Component* c = m_Components[i].get();
    Scene::Get().GetScheduler().CancelAll(*c);
    if (c->m_Created && !Scene::Get().ShuttingDown()) logging::Guard("OnDestroy", [&] { c->OnDestroy(); });
    c->MarkDead();
  }
  MarkDead();
}

void Node::Destroy() {
  if (m_Destroying) return;
  // Read before m_Destroying is set, because ActiveInHierarchy is false from then on. Once set,
  // the flag turns a repeated Destroy, say from an OnDestroy, into nothing.
  bool wasActive = ActiveInHierarchy();
  if (wasActive) Deactivate();
  m_Destroying = true;
  MarkDestroyed();
  // The node leaves its parent at once, which Scene::AdvanceLoad needs to empty the root by
  // destroying its first child repeatedly. Without a parent there is nothing to hand over, and the
  // node is only marked.
  if (auto self = Detach()) Scene::Get().QueueDestroy(std::move(self));
}

void Node::SetSize(glm::vec2 size) {
  glm::vec2 parentSize = m_Parent ? m_Parent->RectSize() : glm::vec2(0.f);
  // Solves the size formula of LocalRectIn for sizeDelta: a width of 150 under a parent 200 wide,
  // with anchors 0 and 1, gives -50.
  sizeDelta = size - parentSize * (anchorMax - anchorMin);
}

void Node::SetPivotKeepPlace(glm::vec2 newPivot) {
  glm::vec2 delta = (newPivot - pivot) * RectSize() * glm::vec2(localScale);
  pivot = newPivot;
  localPosition.x += delta.x;
  localPosition.y += delta.y;
}

void Node::SetEulerAngles(glm::vec3 degrees) { localRotation = glm::quat(glm::radians(degrees)); }
// The angles are derived from the quaternion, so they can differ from those passed to
// SetEulerAngles and still mean the same rotation.
glm::vec3 Node::EulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation)); }

Rect Node::LocalRect() const {
  if (!m_Parent) return LocalRectIn(nullptr);
  Rect pr = m_Parent->LocalRect();
  return LocalRectIn(&pr);
}

Rect Node::LocalRectIn(const Rect* parentRect) const {
  glm::vec2 parentSize = parentRect ? parentRect->Size() : glm::vec2(0.f);
  glm::vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
  // Puts the pivot at the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  glm::vec2 min = -pivot * size;
  return {min, min + size};
}

glm::mat4 Node::LocalMatrix() const {
  if (!m_Parent) return LocalMatrixIn(nullptr);
  Rect pr = m_Parent->LocalRect();
  return LocalMatrixIn(&pr);
}

glm::mat4 Node::LocalMatrixIn(const Rect* parentRect) const {
  glm::vec2 anchorPoint = AnchorPoint(*this, parentRect);
  // Translation, rotation and scale, written out: the rotation's columns
  // scaled, then the translation (most nodes are not turned at all).
  glm::mat4 m(1.f);
  if (localRotation != glm::quat(1.f, 0.f, 0.f, 0.f)) m = glm::mat4_cast(localRotation);
  m[0] *= localScale.x;
  m[1] *= localScale.y;
  m[2] *= localScale.z;
  m[3] = glm::vec4(glm::vec3(anchorPoint, 0.f) + localPosition, 1.f);
  return m;
}

// The outputs are written before the inputs are read for the last time, so rect must not be the
// parent's rectangle, nor m the parent's matrix.
void Node::PlaceUnder(const glm::mat4& p, const Rect* parentRect, Rect& rect, glm::mat4& m) const {
  rect = LocalRectIn(parentRect);
  if (localRotation != glm::quat(1.f, 0.f, 0.f, 0.f)) {
    glm::mat4 local = LocalMatrixIn(parentRect);
    for (int c = 0; c < 3; ++c) m[c] = p[0] * local[c][0] + p[1] * local[c][1] + p[2] * local[c][2];
    m[3] = p[0] * local[3][0] + p[1] * local[3][1] + p[2] * local[3][2] + p[3];
    return;
  }
  // Not turned (most nodes): the parent's axes scaled, and the pivot's place.
  glm::vec3 t = glm::vec3(AnchorPoint(*this, parentRect), 0.f) + localPosition;
  m[0] = p[0] * localScale.x;
  m[1] = p[1] * localScale.y;
  m[2] = p[2] * localScale.z;
  m[3] = p[0] * t.x + p[1] * t.y + p[2] * t.z + p[3];
}

glm::mat4 Node::WorldMatrix() const {
  glm::mat4 m = LocalMatrix();
  // Each LocalMatrix climbs to the root again for its parent's rectangle, so the cost grows with
  // the square of the depth.
  for (const Node* p = m_Parent; p; p = p->m_Parent) m = p->LocalMatrix() * m;
  return m;
}

void Node::SetWorldPosition(glm::vec3 world) {
  glm::vec3 local = m_Parent ? m_Parent->WorldToLocal(world) : world;
  glm::vec3 current = glm::vec3(LocalMatrix()[3]);
  // Moving by the difference leaves the anchor point out of it: with the anchor at 40, an offset
  // of 10 and a target of 30, the offset becomes 10 + (30 - 50) = -10.
  localPosition += local - current;
}

glm::vec3 Node::WorldScale() const {
  glm::vec3 s = localScale;
  for (const Node* p = m_Parent; p; p = p->m_Parent) s *= p->localScale;
  return s;
}
