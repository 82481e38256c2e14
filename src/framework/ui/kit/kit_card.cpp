/*
 * Makes sliced list faces that let taps through, and swaps their sprite when a row changes state.
 */
#include <array>

#include "framework/ui/kit/kit.h"

namespace kit {

namespace {
// Indexed by CardStyle's value, so the order must match the enum.
constexpr std::array<std::string_view, 5> kCardSprites{"kit/list_item", "kit/list_item_blue",
                                                       "kit/list_item_gold", "kit/list_item_violet",
                                                       "kit/list_item_done"};
constexpr float kCardSliceFloor = 100.f;
}  // namespace

Node& Card(Node& parent, std::string_view name, CardOptions o) {
  // The floor holds for each axis: 900 by 60 becomes 900 by 100.
  Node& node = Place(parent, name, o.x, o.y, glm::max(o.size, glm::vec2(kCardSliceFloor)));
  Image& image = node.Add<Image>(kCardSprites[static_cast<size_t>(o.style)]);
  image.SetType(Image::Type::Sliced);
  image.raycastTarget = false;
  return node;
}

void SetCardStyle(Node& card, CardStyle style) {
  if (Image* image = card.Get<Image>()) image->SetSprite(kCardSprites[static_cast<size_t>(style)]);
}

}  // namespace kit
