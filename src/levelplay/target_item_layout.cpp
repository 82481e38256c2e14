#include <string>

#include "engine/gfx/sprite.h"
#include "framework/ui/kit/kit.h"
#include "levelplay/target_manager.h"

namespace {
constexpr float kCountSize = 64.f;
constexpr float kFinishScale = 0.5f;
// An item is its icon with the count beside it, in units of the icon's size:
// the count starts just right of the icon, so that three digits never run
// into it.
constexpr glm::vec2 kItemSize{1.8f, 1.2f};
constexpr float kIconX = -0.4f;
constexpr float kCountLeft = 0.15f;
// A goal tile's height with its thickness, in its sprites' units.
constexpr float kTileHeight = 300.f;
constexpr float kCountWidth = 0.75f;
}  // namespace

TargetItem& TargetItem::Build(Node& parent, float size) {
  Node& root = kit::Place(parent, "TargetItem", 0, 0, kItemSize * size);
  auto& item = root.Add<TargetItem>();
  Node& content = kit::Place(root, "Content", 0, 0, kItemSize * size);
  item.m_Obj = Ref<Node>(content);
  float iconX = kIconX * size;
  auto icon = [&](std::string_view key) {
    return Ref<Node>(kit::Icon(content, key, {.size = size, .x = iconX}).GetNode());
  };
  item.m_CardObj = icon("icons/goal_pairs");
  item.m_FishObj = icon("tiles/target_amber");
  item.m_AutoTargetObj = icon("board/shell_creature");
  item.m_FishPondObj = icon("board/pond");
  item.m_MultilayerObj = icon("icons/goal_ice");
  item.m_MoveTargetObj = icon("board/puffer_body");
  item.m_TurnOverObj = icon("board/leaf");
  // A face to collect shows on its goal tile, as on the board: the base and
  // the face at their own sizes, sharing the face's centre, scaled to fit.
  Node& normal = kit::Place(content, "NormalObj", iconX, 0, {size, size});
  normal.localScale = glm::vec3(size / kTileHeight, size / kTileHeight, 1.f);
  auto layer = [&](std::string_view name, std::string_view key) -> Image& {
    Node& node = normal.AddChild(std::string(name));
    Image& image = node.Add<Image>(key);
    image.raycastTarget = false;
    image.SetNativeSize();
    if (const gfx::Sprite* sprite = image.Sprite()) node.pivot = sprite->pivot;
    return image;
  };
  layer("Base", "tiles/base_goal");
  item.m_NormalObj = Ref<Node>(normal);
  item.m_NormalImg = Ref<Image>(layer("Face", "tiles/face_1"));
  float countWidth = kCountWidth * size;
  float countX = kCountLeft * size + countWidth / 2.f;
  auto count = [&] {
    return Ref<Text>(kit::Label(content, "0",
                                {.size = kCountSize,
                                 .x = countX,
                                 .box = {countWidth, 0},
                                 .align = TextAnchor::MiddleLeft,
                                 .wrap = false}));
  };
  item.m_CountText = count();
  item.m_MahjongCountText = count();
  item.m_FinishIcon =
      Ref<Node>(kit::Icon(content, "icons/check", {.size = size * kFinishScale, .x = countX}).GetNode());
  item.m_FinishIcon->SetActive(false);
  return item;
}
