/*
 * Tells which texts and buttons are drawn and whether a tap would land on a node, from the same
 * ordered items and raycast the frame uses. Both public queries collect first, since a raycast
 * reads the last collection. A hit graphic is then traced up to the node that handles its taps,
 * and that node is compared with the one asked about.
 */
#include "engine/ui/ui_query.h"

#include "engine/ui/button.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_frame.h"

namespace ui {
namespace {

// The node that would take a tap on `hit`: its nearest ancestor with a down
// or click handler.
const Node* Taker(const Node* hit) {
  // Starts at the hit node itself; a disabled handler is passed over and the search goes on
  // upward.
  for (const Node* n = hit; n; n = n->Parent())
    for (const auto& c : n->Components())
      if ((dynamic_cast<PointerDownHandler*>(c.get()) || dynamic_cast<PointerClickHandler*>(c.get())) &&
          c->IsActiveAndEnabled())
        return n;
  return nullptr;
}

bool ReachesAt(const Node& node, glm::vec2 canvasPos) {
  const FrameItem* item = Frame::Get().Raycast(canvasPos);
  return item && Taker(&item->graphic->GetNode()) == &node;
}

}  // namespace

std::string PathOf(const Node& node) {
  std::string path = node.Name();
  // Stops before the parentless node, so its name is left out: Root, Panel, Ok gives "Panel/Ok".
  for (const Node* p = node.Parent(); p && p->Parent(); p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

bool WouldReach(const Node& node, glm::vec2 screenPx) {
  Frame::Get().Collect();
  return ReachesAt(node, input::ScreenToCanvas(screenPx));
}

std::vector<VisibleItem> ListVisible() {
  Frame& frame = Frame::Get();
  frame.Collect();
  std::vector<VisibleItem> out;
  std::vector<const Node*> buttons;
  for (const FrameItem* item : frame.Ordered()) {
    if (!item->draws) continue;
    const Node& n = item->graphic->GetNode();
    VisibleItem v;
    glm::vec2 a = input::CanvasToScreen(item->bounds.min), b = input::CanvasToScreen(item->bounds.max);
    // Sorted per component, so min stays below max even where the mapping flips an axis.
    v.screenMin = glm::min(a, b), v.screenMax = glm::max(a, b);
    glm::vec2 centre = item->bounds.Center();
    if (auto* text = dynamic_cast<Text*>(item->graphic)) {
      v.kind = VisibleItem::Kind::Text;
      v.path = PathOf(n);
      v.text = text->PlainText();
      const Node* taker = Taker(&n);
      v.reachable = taker && ReachesAt(*taker, centre);
      out.push_back(v);  // the same node may be a button too
    }
    auto* sel = n.Get<Selectable>();
    // A node with several graphics yields several items; the first drawn one gives the button its
    // rectangle.
    if (!sel || std::find(buttons.begin(), buttons.end(), &n) != buttons.end()) continue;
    buttons.push_back(&n);
    v.kind = VisibleItem::Kind::Button;
    v.path = PathOf(n);
    if (const Text* label = n.GetInChildren<Text>()) v.text = label->PlainText();
    v.interactable = sel->IsInteractable();
    v.reachable = v.interactable && ReachesAt(n, centre);
    out.push_back(std::move(v));
  }
  return out;
}

}  // namespace ui
