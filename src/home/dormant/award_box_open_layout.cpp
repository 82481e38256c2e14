/*
 * Builds the award box's node tree, records the chest's three clips and fills the refs that the
 * show and the claim work through. The full-screen mask is both the dark backdrop and a second
 * claim button. Clip names come from the class constants, so the player finds them under the names
 * the timeline plays.
 */
#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"
#include "home/dormant/award_box_open.h"

namespace {
constexpr float kChestY = -150.f;
constexpr float kClaimY = -560.f;
constexpr float kPopScale = 1.15f;

// The chest's cut-out clips: it drops in, bursts open, then glows.
Clip ChestClip(const char* name, float length, bool loop, std::vector<float> times,
               std::vector<glm::vec3> scales, const char* sprite) {
  // `times` and `scales` pair up by index, so both lists need the same length.
  ClipTrack scale{"", ClipTrack::Property::Scale, times, std::move(scales), {}};
  // Finds its node by name: "Face" must match the name Build gives the chest's icon, or the
  // picture won't change.
  ClipTrack face{"Face", ClipTrack::Property::Sprite, {0.f}, {glm::vec3(0.f)}, {sprite}};
  return Clip{name, length, loop, {scale, face}};
}
}  // namespace

AwardBoxOpen& AwardBoxOpen::Build(Node& parent) {
  BuildScope scope;
  Node& root = kit::Place(parent, "AwardBoxOpen", 0, 0, {1080, 1920});
  auto& box = root.Add<AwardBoxOpen>();
  Node& mask = kit::Place(root, "DialogMask", 0, 0, {1080, 1920});
  box.DialogMask = mask.Add<Image>("kit/frame");
  box.DialogMask->SetColor({0.f, 0.f, 0.f, 0.7f});
  mask.Add<Button>();
  box._btn = mask.Add<ButtonTouchEffect>();
  Node& chest = kit::Place(root, "Chest", 0, kChestY, {420, 420});
  kit::Icon(chest, "icons/chest", {.size = 420}).GetNode().SetName("Face");
  auto& player = chest.Add<ClipPlayer>();
  player.AddClip(ChestClip(_enterAniName, 0.367f, false, {0.f, 0.25f, 0.367f},
                           {glm::vec3(0.f), glm::vec3(kPopScale), glm::vec3(1.f)}, "icons/chest"));
  // The swell is over after 0.4 s; the rest of the 2 s holds the open chest until the loop starts.
  player.AddClip(ChestClip(_openAniName, 2.f, false, {0.f, 0.2f, 0.4f},
                           {glm::vec3(1.f), glm::vec3(kPopScale), glm::vec3(1.f)}, "icons/chest_open"));
  // The first and last keys are equal, so the pulse repeats without a jump. At the loop's 1.5
  // speed one pulse takes about 0.67 s.
  player.AddClip(ChestClip(_loopAniName, 1.f, true, {0.f, 0.5f, 1.f},
                           {glm::vec3(1.f), glm::vec3(1.04f), glm::vec3(1.f)}, "icons/chest_open"));
  box.m_Chest = player;
  // Being at 0, 0, it lets ArcPos results count from the middle of the box.
  box.RectProps = kit::Place(root, "RectProps", 0, 0, {0, 0});
  box.BtnClaim = kit::Button(root, "BtnClaim", {.label = "Claim", .y = kClaimY});
  box.TextClaim = box.BtnClaim->GetNode().GetInChildren<Text>(true);
  // Where the counters would stand on a screen that shows the box.
  box.RectClaimCoin = kit::Place(root, "RectClaimCoin", 300, 860, {0, 0});
  box.RectClaimDiamond = kit::Place(root, "RectClaimDiamond", 300, 860, {0, 0});
  box.RectClaimLife = kit::Place(root, "RectClaimLife", -300, 860, {0, 0});
  // Takes any reward that isn't a life, a diamond or a coin.
  box.RectClaimProps = kit::Place(root, "RectClaimProps", 0, -860, {0, 0});
  box.RectClaimShop = kit::Place(root, "RectClaimShop", 440, -860, {0, 0});
  return box;
}
