#pragma once
// Getters and setters on a scene object by what it carries: its rectangle,
// scale and rotation, its image or text, its children. Callers reach a
// component below an object by path through GetComponentByChildPath, which
// logs what was missing instead of failing.
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/gfx/sprite.h"
#include "engine/scene/node.h"

namespace GameObjectExtend {

Node* GetChildByName(const Node& node, std::string_view path);
void SetLocalPosition(Node& node, glm::vec3 p);
glm::vec3 GetLocalPosition(const Node& node);
// The anchored position.
void SetPosition(Node& node, glm::vec2 p);
glm::vec2 GetPosition(const Node& node);
void SetAnchorsPoint(Node& node, glm::vec2 point);
// The pivot (not the anchors), as the callers expect.
glm::vec2 GetAnchorPoint(const Node& node);
void SetContentSize(Node& node, glm::vec2 size);
inline void SetContSize(Node& node, glm::vec2 size) { SetContentSize(node, size); }
void setContentSizeX(Node& node, float x);
void setContentSizeY(Node& node, float y);
glm::vec2 GetContentSize(const Node& node);
glm::vec2 GetContentRectSize(const Node& node);
// Keeps the local position, rotation and scale.
void SetParent(Node& node, Node& parent);
Node* GetParent(const Node& node);
void SetScale(Node& node, float s);
void SetScale(Node& node, glm::vec2 s);
float GetScaleX(const Node& node);
float GetScaleY(const Node& node);
void SetRotation(Node& node, float degrees);
void SetRotation(Node& node, glm::vec3 degrees);
float GetRotation(const Node& node);
void SetText(Node& node, std::string_view text, bool scaleFlag = false);
// On the first present of: image, text.
void SetColor(Node& node, glm::vec4 color);
void SetSprite(Node& node, const gfx::Sprite* sprite, bool setNativeSize = false);
void SetAlpha(Node& node, float alpha);
// Detaches and destroys at once.
void RemoveFromParent(Node& node);
void RemoveAllChildren(Node& node);

// The component T on the child at `path`, or null with the reason logged.
void LogMissingChild(std::string_view path);
void LogMissingComponent(const Node& node, std::string_view typeName);
template <class T>
T* GetComponentByChildPath(const Node& node, std::string_view path, std::string_view typeName) {
  Node* child = node.Find(path);
  if (!child) {
    LogMissingChild(path);
    return nullptr;
  }
  T* found = child->Get<T>();
  if (!found) LogMissingComponent(*child, typeName);
  return found;
}

}  // namespace GameObjectExtend
