#include "framework/ui/kit/kit.h"
#include "levelplay/target_manager.h"

namespace {
constexpr float kCountSize = 56.f;
constexpr float kFinishScale = 0.5f;
}  // namespace

TargetItem& TargetItem::Build(Node& parent, float size) {
  Node& root = kit::Place(parent, "TargetItem", 0, 0, {size * 1.6f, size * 1.2f});
  auto& item = root.Add<TargetItem>();
  Node& content = kit::Place(root, "Content", 0, 0, {size * 1.6f, size * 1.2f});
  item.m_Obj = Ref<Node>(content);
  float iconX = -size * 0.3f;
  auto icon = [&](std::string_view key) {
    return Ref<Node>(kit::Icon(content, key, {.size = size, .x = iconX}).GetNode());
  };
  item.m_CardObj = icon("icons/goal_pairs");
  item.m_FishObj = icon("icons/goal_gold_fish");
  item.m_AutoTargetObj = icon("board/shell_creature");
  item.m_FishPondObj = icon("board/pond");
  item.m_MultilayerObj = icon("tiles/base_goal");
  item.m_MoveTargetObj = icon("board/puffer_body");
  item.m_TurnOverObj = icon("board/leaf");
  Image& normal = kit::Icon(content, "tiles/face_1", {.size = size, .x = iconX});
  item.m_NormalObj = Ref<Node>(normal.GetNode());
  item.m_NormalImg = Ref<Image>(normal);
  float countX = size * 0.45f;
  auto count = [&] {
    return Ref<Text>(kit::Label(content, "0", {.size = kCountSize, .x = countX, .box = {size, 0}}));
  };
  item.m_CountText = count();
  item.m_MahjongCountText = count();
  item.m_FinishIcon =
      Ref<Node>(kit::Icon(content, "icons/check", {.size = size * kFinishScale, .x = countX}).GetNode());
  item.m_FinishIcon->SetActive(false);
  return item;
}
