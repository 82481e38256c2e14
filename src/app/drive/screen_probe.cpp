#include "app/drive/screen_probe.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/hook_check.h"
#include "engine/core/probe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_frame.h"
#include "framework/ui/ui_base.h"
#include "framework/ui/ui_manager.h"

namespace drive {
namespace {

std::string PathOf(const Node& n) {
  std::string path = n.Name();
  for (const Node* p = n.Parent(); p && p->Parent(); p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

bool Within(const Node* hit, const Node& target) {
  for (const Node* n = hit; n; n = n->Parent())
    if (n == &target) return true;
  return false;
}

bool OnScreen(glm::vec2 screenPx) {
  glm::ivec2 size = input::ScreenSize();
  return screenPx.x >= 0 && screenPx.y >= 0 && screenPx.x < size.x && screenPx.y < size.y;
}

// A screen point inside the canvas rectangle where a tap reaches `target`:
// the centre if it does, else the first of a few points across it.
std::optional<glm::vec2> TapPoint(const Rect& canvas, const Node& target) {
  const ui::Frame& frame = ui::Frame::Get();
  for (glm::vec2 f : {glm::vec2(0.5f, 0.5f), {0.3f, 0.5f}, {0.7f, 0.5f}, {0.5f, 0.3f}, {0.5f, 0.7f}}) {
    glm::vec2 p = canvas.min + canvas.Size() * f;
    if (!OnScreen(input::CanvasToScreen(p))) continue;
    const ui::FrameItem* hit = frame.Raycast(p);
    if (hit && Within(&hit->graphic->GetNode(), target)) return input::CanvasToScreen(p);
  }
  return std::nullopt;
}

// Some part of the rectangle lies on the screen.
bool Visible(const Rect& canvas) {
  glm::vec2 a = input::CanvasToScreen({canvas.min.x, canvas.max.y});
  glm::vec2 b = input::CanvasToScreen({canvas.max.x, canvas.min.y});
  glm::ivec2 size = input::ScreenSize();
  return b.x > 0 && b.y > 0 && a.x < size.x && a.y < size.y;
}

json::Value ScreenRect(const Rect& canvas) {
  glm::vec2 a = input::CanvasToScreen({canvas.min.x, canvas.max.y});
  glm::vec2 b = input::CanvasToScreen({canvas.max.x, canvas.min.y});
  return json::Array{int64_t(std::lround(a.x)), int64_t(std::lround(a.y)), int64_t(std::lround(b.x - a.x)),
                     int64_t(std::lround(b.y - a.y))};
}

std::string ClassName(const UIBase& dialog) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(dialog).name(), nullptr, nullptr, &status), std::free);
  std::string full = status == 0 && name ? name.get() : typeid(dialog).name();
  // The class name alone, without its namespace.
  size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace

json::Array VisibleItems() {
  ui::Frame& frame = ui::Frame::Get();
  frame.Collect();
  json::Array items;
  std::vector<const Node*> buttons;
  for (const ui::FrameItem* item : frame.Ordered()) {
    if (!Visible(item->bounds)) continue;
    const Node& node = item->graphic->GetNode();
    // Text fields are listed as buttons are, their value as their text.
    const Selectable* b = node.GetInParent<Button>();
    if (!b) b = node.GetInParent<InputField>();
    // A clear full-screen button (tap anywhere to go on) takes taps unseen.
    bool unseenButton = b && item->raycastable && item->graphic->raycastTarget;
    if (!item->draws && !unseenButton) continue;
    // A button is listed once, by its own graphic, with its label as text.
    if (b && b->IsActiveAndEnabled()) {
      const Node& bn = b->GetNode();
      if (std::find(buttons.begin(), buttons.end(), &bn) != buttons.end()) continue;
      buttons.push_back(&bn);
      json::Object o{{"path", PathOf(bn)}, {"rect", ScreenRect(item->bounds)}};
      if (const Text* label = bn.GetInChildren<Text>()) o.emplace_back("text", label->PlainText());
      if (const Image* image = dynamic_cast<const Image*>(item->graphic); image && image->Sprite())
        o.emplace_back("sprite", image->Sprite()->key);
      // A dialog still popping in or out moves its buttons between the
      // press and the release, so the release may miss the pressed button.
      const UIBase* dialog = bn.GetInParent<UIBase>();
      bool settled = !dialog || dialog->IsSettled();
      if (auto tap = TapPoint(item->bounds, bn); tap && settled && b->IsInteractable())
        o.emplace_back("tap", json::Array{int64_t(std::lround(tap->x)), int64_t(std::lround(tap->y))});
      items.emplace_back(std::move(o));
      continue;
    }
    if (const Text* text = dynamic_cast<const Text*>(item->graphic)) {
      json::Object o{{"path", PathOf(node)}, {"rect", ScreenRect(item->bounds)}, {"text", text->PlainText()}};
      items.emplace_back(std::move(o));
    }
    // A picture is listed by the sprite it shows; a button's own pictures are the button's.
    const Image* image = dynamic_cast<const Image*>(item->graphic);
    if (image && image->Sprite() && item->draws && !b) {
      json::Object o{
          {"path", PathOf(node)}, {"rect", ScreenRect(item->bounds)}, {"sprite", image->Sprite()->key}};
      items.emplace_back(std::move(o));
    }
  }
  return items;
}

void InstallScreenProbes() {
  probe::Provide("hooks", [] {
    json::Array missing;
    for (const std::string& name : app::MissingHooks()) missing.emplace_back(name);
    return probe::Answer{{{"missing", std::move(missing)}}, {}};
  });
  probe::Provide("items", [] { return probe::Answer{{{"items", VisibleItems()}}, {}}; });
  probe::Provide("dialogs", [] {
    json::Array names;
    if (UIManager::CheckInstance())
      for (UIBase* d : UIManager::Instance().OpenDialogs()) names.emplace_back(ClassName(*d));
    return probe::Answer{{{"dialogs", std::move(names)}}, {}};
  });
}

}  // namespace drive
