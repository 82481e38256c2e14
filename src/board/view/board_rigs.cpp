/*
 * Builds small node trees for the board's characters and fills a ClipPlayer with named keyframe
 * clips for each. The pieces come from Part and Group; the ice, leaf and elevator builders add
 * only a player and clips to a node that the caller made. Clip paths are child names below the
 * player's node, and an empty path is that node itself, so renaming a child means changing the
 * tracks that name it. Nothing is played here: the caller gets the player and starts clips by
 * name. Many clips begin at the values where another ends, so their end keys must change together.
 */
#include "board/view/board_rigs.h"

#include <string>

#include "board/view/card_constant.h"
#include "engine/anim/clip_builder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace board_rigs {
namespace {

// Shell parts, in plate units from the plate's centre (y up).
constexpr glm::vec2 kBowlAt{0.f, -96.f};
constexpr glm::vec2 kLidInsideAt{0.f, -100.f};
constexpr float kLidInsideScale = 1.17f;
// Home is the raised spot where "released" leaves the octopus, and hidden is the spot down in the
// bowl where it is built and where the rise starts.
constexpr glm::vec2 kOctopusHome{0.f, 18.f};
constexpr glm::vec2 kOctopusHidden{0.f, -120.f};
constexpr float kOctopusScale = 1.2f;

// The pufferfish parts share one drawing frame; these put them back together.
// The whole fish, spikes and tail, spans x -91..122 and y -103..103 of that
// frame: it is moved left by the middle of that span and scaled so that it
// fills the face plate (217 x 276) with a few units to spare, as a face does.
constexpr glm::vec2 kPufferBodyAt{-15.5f, 0.f};
// Fin and tail are offsets from the body, so moving the body carries them along: they come out at
// (19.2, -17.4) and (44, -5).
constexpr glm::vec2 kPufferFinAt = kPufferBodyAt + glm::vec2(34.7f, -17.4f);
constexpr glm::vec2 kPufferTailAt = kPufferBodyAt + glm::vec2(59.5f, -5.f);
// The fish spans 213 x 206 in its frame, so at 0.96 it covers about 204 x 198 of the 217 x 276
// plate.
constexpr float kPufferScale = 0.96f;

constexpr glm::vec2 kKoiTailAt{0.f, -60.f};
constexpr float kKoiScale = 0.55f;

// The tallest elevator stack that gets clips; heights 0 to 4 give 5 standing clips and 20 change
// clips.
constexpr int kMaxHeight = 4;

// Makes one picture of a rig: a child node with an image at its sprite's own size, placed at `at`
// from the parent's pivot. The image comes back so that a caller can keep it or reach its node.
Image& Part(Node& parent, const char* name, const char* key, glm::vec2 at = {}) {
  Node& node = parent.AddChild(name);
  Image& image = node.Add<Image>(key);
  // Rig pictures take no taps by default. The shell's plate is built here too, so it has to be
  // switched on before it can serve as a hit area, as Card::Init does for its raycast image.
  image.raycastTarget = false;
  image.SetNativeSize();
  // With the sprite's own pivot, `at` places that point of the drawing and the Rotate tracks swing
  // the part about it, such as a tail about its root. Without a sprite the node keeps its default
  // pivot.
  if (const gfx::Sprite* s = image.Sprite()) node.pivot = s->pivot;
  node.localPosition = glm::vec3(at, 0.f);
  return image;
}

// The CanvasGroup lets one Fade track dim a whole branch: "run" fades "Back" and "Front" this way,
// while the octopus, outside both, stays solid.
Node& Group(Node& parent, const char* name) {
  Node& node = parent.AddChild(name);
  node.Add<CanvasGroup>();
  return node;
}

}  // namespace

// The number in the sprite name counts down as k counts up, and the two add up to 4: stage 1 uses
// ice_3 and stage 3 uses ice_1. Any other k gives an empty name.
const char* IceSprite(int k) {
  switch (k) {
    case 1:
      return "tiles/ice_3";
    case 2:
      return "tiles/ice_2";
    case 3:
      return "tiles/ice_1";
    default:
      return "";
  }
}

// Back, Puffer and Front are added in this order so that the octopus sits between the shell's back
// and the bowl that hides its lower part. "loop" shows just the closed drawing, and "released"
// swaps it at 0.16 s for the lid, the bowl and the octopus.
ShellRig BuildShell(Node& parent) {
  Node& rig = parent.AddChild("Shell");
  Node& back = Group(rig, "Back");
  Image& plate = Part(back, "BG", "tiles/shell_tile");
  Part(back, "Clam", "tiles/shell_closed");
  // This scale is also the end value of the lid's flip in "released", which opens it from a height
  // of 0.25 to 1.17; a change to the constant reaches both.
  Part(back, "LidInside", "board/shell_lid_inside", kLidInsideAt).GetNode().localScale =
      glm::vec3(kLidInsideScale, kLidInsideScale, 1.f);
  // An unscaled carrier for the octopus. The clips move and scale just the child, so the carrier
  // can be flown elsewhere without a track writing over its position.
  Node& puffer = rig.AddChild("Puffer");
  Node& octopus = Part(puffer, "Octopus", "board/shell_creature", kOctopusHidden).GetNode();
  octopus.localScale = glm::vec3(kOctopusScale, kOctopusScale, 1.f);
  Node& front = Group(rig, "Front");
  Part(front, "Bowl", "board/shell_bowl", kBowlAt);
  ClipPlayer& player = rig.Add<ClipPlayer>();
  // Scale keys replace the node's scale and don't multiply it, so each octopus key has to contain
  // the 1.2. The squash in "run" is therefore 1.38 x 0.96, not 1.15 x 0.8.
  const glm::vec2 s{kOctopusScale, kOctopusScale};

  // Closed and breathing; the eyes in the gap are the closed drawing's own.
  player.AddClip(ClipBuilder("loop", 2.4f, true)
                     .Show("Back/Clam", {{0.f, true}})
                     .Show("Back/LidInside", {{0.f, false}})
                     .Show("Front", {{0.f, false}})
                     .Show("Puffer/Octopus", {{0.f, false}})
                     .Scale("Back/Clam", {{0.f, {1.f, 1.f}}, {1.2f, {1.012f, 0.985f}}, {2.4f, {1.f, 1.f}}})
                     .Build());
  // A tap on a covered shell: it peeks and shuts again.
  player.AddClip(
      ClipBuilder("click", 0.5f)
          .Sprite("Back/Clam", {{0.f, "tiles/shell_opening"}, {0.28f, "tiles/shell_closed"}})
          .Rotate("Back/Clam", {{0.f, 0.f}, {0.1f, -2.5f}, {0.2f, 2.5f}, {0.32f, -1.5f}, {0.5f, 0.f}})
          .Build());
  // Freed: the lid flips up and the octopus rises out of the bowl.
  player.AddClip(ClipBuilder("released", 0.66f)
                     .Sprite("Back/Clam", {{0.f, "tiles/shell_opening"}})
                     .Show("Back/Clam", {{0.f, true}, {0.16f, false}})
                     .Show("Back/LidInside", {{0.f, false}, {0.16f, true}})
                     .Show("Front", {{0.f, false}, {0.16f, true}})
                     .Show("Puffer/Octopus", {{0.f, false}, {0.16f, true}})
                     .Scale("Back/LidInside",
                            {{0.16f, {kLidInsideScale, 0.25f}}, {0.4f, {kLidInsideScale, kLidInsideScale}}},
                            Ease::OutBack)
                     .Move("Puffer/Octopus", {{0.16f, kOctopusHidden}, {0.5f, kOctopusHome}}, Ease::OutBack)
                     .Scale("Puffer/Octopus", {{0.16f, s * 0.7f}, {0.5f, s}, {0.66f, s}}, Ease::OutQuad)
                     .Build());
  // Off it goes: a squash before the leap, and the empty shell fades.
  player.AddClip(
      ClipBuilder("run", 0.9f)
          .Scale("Puffer/Octopus",
                 {{0.f, s}, {0.1f, {s.x * 1.15f, s.y * 0.8f}}, {0.25f, {s.x * 0.9f, s.y * 1.2f}}, {0.5f, s}})
          .Fade("Back", {{0.f, 1.f}, {0.3f, 1.f}, {0.9f, 0.f}})
          .Fade("Front", {{0.f, 1.f}, {0.3f, 1.f}, {0.9f, 0.f}})
          .Build());
  // The pointers refer to nodes and components in the tree under `parent`, so they are good for as
  // long as that tree lives.
  return {&player, &puffer, &plate};
}

ClipPlayer& BuildPuffer(Node& fish) {
  Node& rig = fish.AddChild("Puffer");
  // The player sits on this same scaled node, so the clips that scale the empty path must include
  // 0.96; that is what `one` and `flipped` are for.
  rig.localScale = glm::vec3(kPufferScale, kPufferScale, 1.f);
  Part(rig, "Tail", "board/puffer_tail", kPufferTailAt);
  Part(rig, "Body", "board/puffer_body", kPufferBodyAt);
  Part(rig, "Fin", "board/puffer_fin", kPufferFinAt);
  // "loop" and "click" move just the parts, while "out", "in" and the two swims also scale the
  // whole rig. These four share a travelling size of 0.8 x 0.96 = 0.768, so they join without a
  // jump when played in turn.
  ClipPlayer& player = rig.Add<ClipPlayer>();
  const glm::vec2 one{kPufferScale, kPufferScale};
  const glm::vec2 flipped{-kPufferScale, kPufferScale};
  // Hovering: a slow bob, the tail and fin paddling out of step.
  player.AddClip(
      ClipBuilder("loop", 1.6f, true)
          .Move("Body",
                {{0.f, kPufferBodyAt}, {0.8f, kPufferBodyAt + glm::vec2(0.f, 6.f)}, {1.6f, kPufferBodyAt}})
          .Move("Fin",
                {{0.f, kPufferFinAt}, {0.8f, kPufferFinAt + glm::vec2(0.f, 6.f)}, {1.6f, kPufferFinAt}})
          .Rotate("Tail", {{0.f, -10.f}, {0.4f, 10.f}, {0.8f, -10.f}, {1.2f, 10.f}, {1.6f, -10.f}})
          .Rotate("Fin", {{0.f, 0.f},
                          {0.27f, 22.f},
                          {0.53f, 0.f},
                          {0.8f, 22.f},
                          {1.07f, 0.f},
                          {1.33f, 22.f},
                          {1.6f, 0.f}})
          .Build());
  // Tapped: it puffs up and settles.
  player.AddClip(
      ClipBuilder("click", 0.6f)
          .Scale("Body", {{0.f, {1.f, 1.f}}, {0.18f, {1.22f, 1.22f}}, {0.6f, {1.f, 1.f}}}, Ease::OutBack)
          .Rotate("Fin", {{0.f, 0.f}, {0.1f, 35.f}, {0.2f, 0.f}, {0.3f, 35.f}, {0.4f, 0.f}})
          .Rotate("Tail", {{0.f, 0.f}, {0.1f, -18.f}, {0.2f, 18.f}, {0.3f, -18.f}, {0.6f, 0.f}})
          .Build());
  // Leaving and arriving: a squeeze into a dart, and a pop back to size.
  player.AddClip(ClipBuilder("out", 0.333f)
                     .Scale("", {{0.f, one}, {0.15f, {one.x * 1.1f, one.y * 0.85f}}, {0.333f, one * 0.8f}})
                     .Build());
  // Starts at the 0.768 where "out" and both swims end, and overshoots before it settles at 0.96.
  player.AddClip(ClipBuilder("in", 0.4f).Scale("", {{0.f, one * 0.8f}, {0.4f, one}}, Ease::OutBack).Build());
  // Swimming to the next pair, facing where it goes (the drawing faces left).
  player.AddClip(
      ClipBuilder("outtoleft", 0.533f)
          .Scale("", {{0.f, one * 0.8f}, {0.533f, one * 0.8f}})
          .Rotate("Tail", {{0.f, -20.f}, {0.13f, 20.f}, {0.27f, -20.f}, {0.4f, 20.f}, {0.533f, 0.f}})
          .Build());
  // A negative x scale mirrors the left-facing drawing. It holds until 0.5 s and flips back in the
  // last 0.033 s, so that "in" starts from an unmirrored fish.
  player.AddClip(
      ClipBuilder("outtoright", 0.533f)
          .Scale("", {{0.f, flipped * 0.8f}, {0.5f, flipped * 0.8f}, {0.533f, one * 0.8f}})
          .Rotate("Tail", {{0.f, -20.f}, {0.13f, 20.f}, {0.27f, -20.f}, {0.4f, 20.f}, {0.533f, 0.f}})
          .Build());
  return player;
}

// Per stage the clips are meant to follow one another: "{k}gone" ends at alpha 0.35 and scale
// 1.06, and "{k}close" takes over from exactly there. The plain "{k}" clip sets sprite,
// visibility, alpha and scale at once, which also brings back ice that "4" had hidden.
ClipPlayer& AddIceClips(Node& ice) {
  ClipPlayer& player = ice.Add<ClipPlayer>();
  for (int k = 1; k <= 3; ++k) {
    std::string n = std::to_string(k);
    const char* sprite = IceSprite(k);
    player.AddClip(ClipBuilder(n, 0.1f)
                       .Sprite("", {{0.f, sprite}})
                       .Show("", {{0.f, true}})
                       .Fade("", {{0.f, 1.f}})
                       .Scale("", {{0.f, {1.f, 1.f}}})
                       .Build());
    // Played at three times speed: a glint as the layer settles.
    player.AddClip(ClipBuilder(n + "open", 0.667f)
                       .Sprite("", {{0.f, sprite}})
                       .Show("", {{0.f, true}})
                       .Scale("", {{0.f, {1.08f, 1.08f}}, {0.667f, {1.f, 1.f}}}, Ease::OutBack)
                       .Fade("", {{0.f, 0.6f}, {0.4f, 1.f}})
                       .Build());
    // This loop writes alpha and nothing else, so the sprite and scale must already be set by
    // "{k}" or "{k}open".
    player.AddClip(ClipBuilder(n + "loop", 2.4f, true)
                       .Fade("", {{0.f, 1.f}, {1.2f, 0.88f}, {2.4f, 1.f}}, Ease::InOutSine)
                       .Build());
    // A match cracks the layer: it shivers and thins.
    player.AddClip(ClipBuilder(n + "gone", 0.4f)
                       .Move("",
                             {{0.f, {0.f, 0.f}},
                              {0.05f, {-8.f, 2.f}},
                              {0.1f, {8.f, -2.f}},
                              {0.15f, {-6.f, 0.f}},
                              {0.2f, {6.f, 0.f}},
                              {0.25f, {-3.f, 0.f}},
                              {0.3f, {0.f, 0.f}}},
                             Ease::Linear)
                       .Fade("", {{0.f, 1.f}, {0.4f, 0.35f}})
                       .Scale("", {{0.f, {1.f, 1.f}}, {0.4f, {1.06f, 1.06f}}})
                       .Build());
    // Played at three times speed: the next stage forms, or the last melts.
    ClipBuilder close(n + "close", 0.733f);
    // Stages 1 and 2 swap to the next sprite while the ice is still faint: "1close" brings ice_2
    // back to full alpha. Stage 3 has no successor, so "3close" fades from 0.35 to nothing and
    // keeps its sprite.
    if (k < 3)
      close.Sprite("", {{0.f, IceSprite(k + 1)}}).Fade("", {{0.f, 0.35f}, {0.733f, 1.f}});
    else
      close.Fade("", {{0.f, 0.35f}, {0.733f, 0.f}});
    // Both branches share this track, which takes the scale from the 1.06 left by "{k}gone" back
    // to 1.
    player.AddClip(std::move(close).Scale("", {{0.f, {1.06f, 1.06f}}, {0.733f, {1.f, 1.f}}}).Build());
  }
  // Alpha drops to 0 at once, and the node is switched off at 0.3 s.
  player.AddClip(
      ClipBuilder("4", 0.3f).Fade("", {{0.f, 0.f}}).Show("", {{0.f, true}, {0.3f, false}}).Build());
  return player;
}

// `HintFrame` and `HintGlow` are named by the tracks but not made here, so `face` must have them
// as children. The three clips are meant to run in the order in, held, out, each starting at the
// values where the one before it ends.
ClipPlayer& BuildHint(Node& face) {
  static constexpr glm::vec2 kSparkles[] = {{-95.f, 120.f}, {100.f, 60.f}, {-70.f, -125.f}};
  for (int i = 0; i < 3; ++i) {
    std::string name = "HintSparkle" + std::to_string(i);
    Node& n = Part(face, name.c_str(), "board/hint_sparkle", kSparkles[i]).GetNode();
    // Sparkles start at zero size, so they can't be seen until "ruchang" grows them.
    n.localScale = glm::vec3(0.f);
  }
  ClipPlayer& player = face.Add<ClipPlayer>();
  ClipBuilder in("ruchang", 0.4f);
  in.Fade("HintFrame", {{0.f, 0.f}, {0.25f, 1.f}})
      .Scale("HintFrame", {{0.f, {1.12f, 1.12f}}, {0.4f, {1.f, 1.f}}}, Ease::OutBack)
      .Fade("HintGlow", {{0.f, 0.f}, {0.4f, 1.f}});
  ClipBuilder held("xuanzhong", 1.2f, true);
  held.Fade("HintGlow", {{0.f, 1.f}, {0.6f, 0.35f}, {1.2f, 1.f}}, Ease::InOutSine);
  ClipBuilder out("chuchang", 1.f);
  out.Fade("HintFrame", {{0.f, 1.f}, {1.f, 0.f}}).Fade("HintGlow", {{0.f, 1.f}, {0.6f, 0.f}});
  for (int i = 0; i < 3; ++i) {
    std::string path = "HintSparkle" + std::to_string(i);
    // Staggers the start of growth: the sparkles begin at 0.15, 0.25 and 0.35 s and all finish at
    // 0.4 s. The start key must stay before 0.4 s, so a fourth sparkle at this step (0.45 s) would
    // put the keys out of order.
    float at = 0.1f * float(i);
    in.Scale(path, {{0.f, {0.f, 0.f}}, {0.15f + at, {0.f, 0.f}}, {0.4f, {1.f, 1.f}}}, Ease::OutBack);
    // Gives the sparkles starting angles of 0, 12 and 24 so they don't turn as one; each then
    // makes a quarter turn per loop. Their size pulse stays in step.
    float phase = 0.4f * float(i);
    held.Scale(path, {{0.f, {1.f, 1.f}}, {0.6f, {0.55f, 0.55f}}, {1.2f, {1.f, 1.f}}})
        .Rotate(path, {{0.f, phase * 30.f}, {1.2f, phase * 30.f + 90.f}}, Ease::Linear);
    out.Scale(path, {{0.f, {1.f, 1.f}}, {0.3f, {0.f, 0.f}}});
  }
  player.AddClip(std::move(in).Build());
  player.AddClip(std::move(held).Build());
  player.AddClip(std::move(out).Build());
  return player;
}

// "close" grows the leaf over the tile, and "open" shrinks it, turns it on the same way and
// switches the node off at the end. The node's visibility is therefore keyed on in both covering
// clips.
ClipPlayer& AddLeafClips(Node& leaf) {
  ClipPlayer& player = leaf.Add<ClipPlayer>();
  player.AddClip(ClipBuilder("close", 0.8f)
                     .Show("", {{0.f, true}})
                     .Scale("", {{0.f, {0.2f, 0.2f}}, {0.8f, {1.f, 1.f}}}, Ease::OutBack)
                     .Rotate("", {{0.f, -40.f}, {0.8f, 0.f}}, Ease::OutBack)
                     .Fade("", {{0.f, 0.f}, {0.3f, 1.f}})
                     .Build());
  player.AddClip(ClipBuilder("open", 0.8f)
                     .Scale("", {{0.f, {1.f, 1.f}}, {0.8f, {0.2f, 0.2f}}}, Ease::InBack)
                     .Rotate("", {{0.f, 0.f}, {0.8f, 40.f}}, Ease::InQuad)
                     .Fade("", {{0.f, 1.f}, {0.5f, 1.f}, {0.8f, 0.f}})
                     .Show("", {{0.f, true}, {0.8f, false}})
                     .Build());
  // The covered pose without the animation: it sets every property that "open" changes, so it
  // works from any earlier state.
  player.AddClip(ClipBuilder("closeT", 0.1f)
                     .Show("", {{0.f, true}})
                     .Scale("", {{0.f, {1.f, 1.f}}})
                     .Rotate("", {{0.f, 0.f}})
                     .Fade("", {{0.f, 1.f}})
                     .Build());
  return player;
}

// Expects children named Layer0, Layer1 and so on, up to `layers`. In the stack layer i stands i
// steps of (-20, 20) from the bottom one, so a height of 3 puts the layers at (0, 0), (-20, 20)
// and (-40, 40). Layers above the height wait at the origin, and height 0 looks like height 1,
// with the bottom layer still shown.
ClipPlayer& AddElevatorClips(Node& column, int layers) {
  ClipPlayer& player = column.Add<ClipPlayer>();
  auto stack = [](int i, int height) {
    return i < std::max(height, 1)
               ? glm::vec2(i * CardConstant::CardGroupOffsetX, i * CardConstant::CardGroupOffsetY)
               : glm::vec2(0.f);
  };
  for (int h = 0; h <= kMaxHeight; ++h) {
    // Standing at a height: the column breathes a little so it reads as alive.
    ClipBuilder still(std::to_string(h), 2.f, true);
    // Every layer gets its visibility and position keyed, hidden ones too, so the clip gives the
    // right stack whatever change ran before it.
    for (int i = 0; i < layers; ++i) {
      std::string path = "Layer" + std::to_string(i);
      still.Show(path, {{0.f, i < std::max(h, 1)}}).Move(path, {{0.f, stack(i, h)}});
    }
    player.AddClip(std::move(still).Build());
    for (int to = 0; to <= kMaxHeight; ++to) {
      if (to == h) continue;
      // The change: layers slide into the new stack, overshooting a touch.
      ClipBuilder change(std::to_string(h) + "_" + std::to_string(to), 0.433f);
      for (int i = 0; i < layers; ++i) {
        std::string path = "Layer" + std::to_string(i);
        // A layer stays visible during the change if it belongs to either stack. From 1 to 3,
        // layers 1 and 2 appear at once and slide out from the origin; from 3 to 1 they slide back
        // there and are hidden at 0.433 s.
        bool was = i < std::max(h, 1), will = i < std::max(to, 1);
        change.Show(path, {{0.f, was || will}, {0.433f, will}})
            .Move(path, {{0.f, stack(i, h)}, {0.433f, stack(i, to)}}, Ease::OutBack);
      }
      player.AddClip(std::move(change).Build());
    }
  }
  return player;
}

// The outer node holds the 0.55 size and the inner one the player, so scale keys on the empty path
// can work around 1, unlike those of the pufferfish.
ClipPlayer& BuildPondFish(Node& parent) {
  Node& koi = parent.AddChild("Koi");
  koi.localScale = glm::vec3(kKoiScale, kKoiScale, 1.f);
  Node& rig = koi.AddChild("Rig");
  Part(rig, "Tail", "board/koi_blue_tail", kKoiTailAt);
  Part(rig, "Body", "board/koi_blue_body");
  ClipPlayer& player = rig.Add<ClipPlayer>();
  // Parts and clips name the blue sprites throughout, and a skin maps those two keys to its own
  // pictures. "blue" maps them to themselves, so it can be chosen like the others.
  for (const char* skin : {"blue", "pink", "red", "violet"}) {
    std::string s = skin;
    player.AddSkin(s, {{"board/koi_blue_body", "board/koi_" + s + "_body"},
                       {"board/koi_blue_tail", "board/koi_" + s + "_tail"}});
  }
  const glm::vec2 one{1.f, 1.f};
  player.AddClip(
      ClipBuilder("onboard_loop", 1.4f, true)
          .Sprite("Body", {{0.f, "board/koi_blue_body"}})
          .Sprite("Tail", {{0.f, "board/koi_blue_tail"}})
          .Rotate("Tail", {{0.f, -14.f}, {0.35f, 14.f}, {0.7f, -14.f}, {1.05f, 14.f}, {1.4f, -14.f}})
          .Rotate("Body", {{0.f, -3.f}, {0.7f, 3.f}, {1.4f, -3.f}})
          .Build());
  player.AddClip(
      ClipBuilder("onboard_click", 0.6f)
          .Rotate("Tail",
                  {{0.f, 0.f}, {0.08f, -30.f}, {0.16f, 30.f}, {0.24f, -30.f}, {0.32f, 30.f}, {0.6f, 0.f}})
          .Move("Body", {{0.f, {0.f, 0.f}}, {0.15f, {0.f, 16.f}}, {0.6f, {0.f, 0.f}}}, Ease::OutQuad)
          .Build());
  // Touches just the rig's scale, which "onboard_loop" leaves alone, so the two can play together
  // on separate tracks.
  player.AddClip(
      ClipBuilder("blink", 0.3f).Scale("", {{0.f, one}, {0.1f, one * 1.12f}, {0.3f, one}}).Build());
  player.AddClip(
      ClipBuilder("onboard_unlock", 1.f)
          .Scale("", {{0.f, one}, {0.25f, one * 1.2f}, {0.5f, one * 0.95f}, {1.f, one}}, Ease::OutBack)
          .Rotate("Tail", {{0.f, -20.f}, {0.25f, 20.f}, {0.5f, -20.f}, {0.75f, 20.f}, {1.f, 0.f}})
          .Build());
  // Holds the tilt and the tail beats alone; the path of the jump through the board has to come
  // from whoever moves the node.
  player.AddClip(ClipBuilder("jump", 1.1f)
                     .Rotate("", {{0.f, 0.f}, {0.2f, 25.f}, {0.7f, -25.f}, {1.1f, 0.f}})
                     .Rotate("Tail", {{0.f, -25.f}, {0.15f, 25.f}, {0.3f, -25.f}, {0.45f, 25.f}, {1.1f, 0.f}})
                     .Build());
  return player;
}

}  // namespace board_rigs
