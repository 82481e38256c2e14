/*
 * Wraps node transforms, UI components and child removal in free functions that take the node
 * first. The transform functions read or write the node directly. The text, colour, sprite and
 * alpha setters look up a component and do nothing when it is absent, so callers get no sign of a
 * miss.
 */
#include "framework/core/game_object_extend.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace GameObjectExtend {

Node* GetChildByName(const Node& node, std::string_view path) { return node.Find(path); }
void SetLocalPosition(Node& node, glm::vec3 p) { node.localPosition = p; }
glm::vec3 GetLocalPosition(const Node& node) { return node.localPosition; }
// Also sets z to 0, so a depth given through SetLocalPosition is lost.
void SetPosition(Node& node, glm::vec2 p) { node.localPosition = glm::vec3(p, 0.f); }
glm::vec2 GetPosition(const Node& node) { return node.AnchoredPosition(); }
void SetAnchorsPoint(Node& node, glm::vec2 point) { node.SetAnchors(point, point); }
// Reads the pivot, not the anchors that SetAnchorsPoint writes.
glm::vec2 GetAnchorPoint(const Node& node) { return node.pivot; }
void SetContentSize(Node& node, glm::vec2 size) { node.sizeDelta = size; }
void setContentSizeX(Node& node, float x) { node.sizeDelta.x = x; }
void setContentSizeY(Node& node, float y) { node.sizeDelta.y = y; }
glm::vec2 GetContentSize(const Node& node) { return node.sizeDelta; }
glm::vec2 GetContentRectSize(const Node& node) { return node.RectSize(); }
void SetParent(Node& node, Node& parent) { node.SetParent(&parent, false); }
Node* GetParent(const Node& node) { return node.Parent(); }
// Both overloads reset the z scale to 1.
void SetScale(Node& node, float s) { node.localScale = {s, s, 1.f}; }
void SetScale(Node& node, glm::vec2 s) { node.localScale = {s.x, s.y, 1.f}; }
float GetScaleX(const Node& node) { return node.localScale.x; }
float GetScaleY(const Node& node) { return node.localScale.y; }
void SetRotation(Node& node, float degrees) { node.SetEulerAngles({0.f, 0.f, degrees}); }
void SetRotation(Node& node, glm::vec3 degrees) { node.SetEulerAngles(degrees); }
float GetRotation(const Node& node) { return node.EulerAngles().z; }

// The unnamed flag has no effect.
void SetText(Node& node, std::string_view text, bool) {
  if (Text* t = node.Get<Text>()) t->SetText(text);
}

void SetColor(Node& node, glm::vec4 color) {
  // Image takes precedence: on a node with both components the Text keeps its colour.
  if (Image* image = node.Get<Image>()) return image->SetColor(color);
  if (Text* text = node.Get<Text>()) text->SetColor(color);
}

void SetSprite(Node& node, const gfx::Sprite* sprite, bool setNativeSize) {
  Image* image = node.Get<Image>();
  if (!image) return;
  image->SetSprite(sprite);
  // A null sprite is still assigned, but the size is left as it was.
  if (sprite && setNativeSize) image->SetNativeSize();
}

// Affects only an Image; the alpha of a Text is not touched.
void SetAlpha(Node& node, float alpha) {
  if (Image* image = node.Get<Image>()) image->SetAlpha(alpha);
}

void RemoveFromParent(Node& node) {
  // Detaching comes before Destroy so that the node leaves its parent's child list first;
  // RemoveAllChildren relies on this to find the next child at index 0.
  node.SetParent(nullptr);
  node.Destroy();
}

void RemoveAllChildren(Node& node) {
  // The starting count limits the passes, so children added meanwhile can't keep the loop going.
  // The second test protects Child(0) if the list empties early.
  for (size_t n = node.ChildCount(); n > 0 && node.ChildCount() > 0; --n) RemoveFromParent(*node.Child(0));
}

void LogMissingChild(std::string_view path) { logging::Error("childPath Error ! ----{}", path); }

void LogMissingComponent(const Node& node, std::string_view typeName) {
  logging::Error("getComponentByChildPath Error!!： 对象：{}  组件：{}", node.Name(), typeName);
}

}  // namespace GameObjectExtend
