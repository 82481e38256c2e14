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
  Image& normal = kit::Icon(content, "tiles/face_1", {.size = size, .x = iconX});
  item.m_NormalObj = Ref<Node>(normal.GetNode());
  item.m_NormalImg = Ref<Image>(normal);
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
