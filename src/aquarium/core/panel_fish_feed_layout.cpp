#include "aquarium/core/panel_fish_feed.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr int kFoodCount = 14;
constexpr float kBagSize = 300.f;
constexpr float kBagY = 520.f;
constexpr float kFoodSize = 46.f;
}  // namespace

void PanelFishFeed::Build(Node& root) {
  root.Stretch();
  // The whole screen takes a tap, which closes the dialog early.
  Node& back = root.AddChild("Background");
  back.Stretch();
  back.Add<Image>().SetColor({0.f, 0.f, 0.f, 0.f});
  back.Add<Button>().onClick.Add(*this, [this] { OnClickBackgroundButton(); });

  Node& content = kit::Place(root, "Content", 0, kBagY, {kBagSize, kBagSize});
  m_Content = content;
  Node& bag = kit::Icon(content, "icons/food", {.size = kBagSize}).GetNode();
  bag.pivot = {0.5f, 0.2f};
  m_SkeletonAnimation = bag;
  Node& food = kit::Place(content, "FoodPS", 0, 40.f, {0, 0});
  for (int i = 0; i < kFoodCount; ++i)
    m_Food.emplace_back(kit::Icon(food, "fish/pellet", {.size = kFoodSize}).GetNode());
  food.SetActive(false);
  m_FoodPS = food;
  bag.SetActive(false);
}
