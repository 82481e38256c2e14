/*
 * Builds the level's node with its two stars, number, box and bubble, and gives the box the one
 * clip that SetData plays.
 */
#include "engine/scene/build_scope.h"
#include "framework/ui/kit/kit.h"
#include "home/dormant/obj_player_level.h"

ObjPlayerLevel& ObjPlayerLevel::Build(Node& parent) {
  BuildScope scope;
  Node& node = kit::Place(parent, "ObjPlayerLevel", 0, 0, {240, 240});
  auto& level = node.Add<ObjPlayerLevel>();
  // Both stars fill the same place; RefreshLevelUI shows one or the other.
  level.ImgBg = kit::Icon(node, "icons/star", {.size = 200});
  level.ImgRibbon = kit::Icon(node, "icons/star_off", {.size = 200});
  level.TextLevel = kit::Label(node, "0", {.size = 56, .outline = true, .box = {200, 0}});
  Node& box = kit::Place(node, "Box", 0, 10, {300, 300});
  kit::Icon(box, "icons/chest", {.size = 300}).GetNode().SetName("Face");
  auto& player = box.Add<ClipPlayer>();
  // The clip is stored under the name that SetData passes to Play. Its rotation goes 0, 6, 0, so
  // it ends as it began.
  player.AddClip(Clip{_open,
                      1.f,
                      true,
                      {{"",
                        ClipTrack::Property::Rotation,
                        {0.f, 0.5f, 1.f},
                        {glm::vec3(0.f), glm::vec3(6.f, 0, 0), glm::vec3(0.f)},
                        {}}}});
  level.m_Box = player;
  box.Add<Button>();
  // The button sits on the box's own node, so ActionBeforClose hides the chest along with it.
  level.BtnBox = box.Add<ButtonTouchEffect>();
  level.ImgBubble = kit::Icon(node, "kit/speech_bubble", {.size = 140, .y = 150});
  return level;
}
