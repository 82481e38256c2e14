/*
 * Builds the feed dialog's nodes and the clip that moves its bag. Build leaves the bag and food
 * switched off until PlayFeedingAni shows them. The clip finds its targets by name: the empty path
 * turns and scales the player's own node, while "Bag" moves the picture below it.
 */
#include "aquarium/core/panel_fish_feed.h"
#include "engine/anim/clip_builder.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr int kFoodCount = 14;
constexpr float kBagSize = 300.f;
constexpr float kBagY = 520.f;
constexpr float kFoodSize = 46.f;
constexpr float kTipDegrees = -38.f;
// 300 * 0.3 = 90: the picture's middle sits 90 units above the node that turns, so the bag swings
// about a point below its middle.
constexpr float kBagLift = kBagSize * 0.3f;  // the bag turns about a point low on it

// The bag swings in, tips over the tank, shakes its food out and rights
// itself before the dialog closes.
Clip FeedingClip() {
  // The clip lasts 4 - 0.4 = 3.6 s. The bag holds its tilt until 3.1 s and is upright at 3.6 s,
  // shortly before the dialog closes.
  const float end = PanelFishFeed::kCloseSeconds - 0.4f;
  return ClipBuilder("animation", end)
      .Scale("", {{0.f, {0.7f, 0.7f}}, {0.3f, {1.f, 1.f}}}, Ease::OutBack)
      .Rotate("",
              {{0.f, 8.f},
               {0.4f, kTipDegrees},
               {0.7f, kTipDegrees + 6.f},
               {0.95f, kTipDegrees - 4.f},
               {1.2f, kTipDegrees + 6.f},
               {1.45f, kTipDegrees - 4.f},
               {1.7f, kTipDegrees + 4.f},
               {end - 0.5f, kTipDegrees},
               {end, 0.f}},
              Ease::InOutSine)
      .Move("Bag", {{0.f, {0.f, kBagLift + 40.f}},
                    {0.3f, {0.f, kBagLift}},
                    {1.f, {0.f, kBagLift - 8.f}},
                    {1.6f, {0.f, kBagLift}}})
      .Build();
}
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
  Node& bag = kit::Place(content, "Skeleton", 0, 0, {kBagSize, kBagSize});
  Node& picture = bag.AddChild("Bag");
  picture.localPosition.y = kBagLift;
  kit::Icon(picture, "icons/food", {.size = kBagSize});
  ClipPlayer& skeleton = bag.Add<ClipPlayer>();
  // The clip's name must match the one PlayFeedingAni plays.
  skeleton.AddClip(FeedingClip());
  m_SkeletonAnimation = Ref<ClipPlayer>(skeleton);
  Node& food = kit::Place(content, "FoodPS", 0, 40.f, {0, 0});
  // The pieces all start at the parent's origin; DropFood spreads them when the dialog opens.
  for (int i = 0; i < kFoodCount; ++i)
    m_Food.emplace_back(kit::Icon(food, "fish/pellet", {.size = kFoodSize}).GetNode());
  food.SetActive(false);
  m_FoodPS = food;
  bag.SetActive(false);
}
