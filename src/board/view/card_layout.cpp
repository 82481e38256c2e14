#include "board/view/card_layout.h"

#include "board/view/board_rigs.h"
#include "board/view/card_constant.h"
#include "board/view/card_seat.h"
#include "board/view/elevator.h"
#include "board/view/fishpond.h"
#include "board/view/goal_cards.h"
#include "board/view/prop_card.h"
#include "board/view/select_ui.h"
#include "engine/scene/build_scope.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "home/waterdrop/water_drop_ui.h"

namespace {
// The water drop sits in the face's top-right corner, small enough that at
// the top of its bob it stays on the tile's own plate (its top edge lies 18
// units above the face's).
constexpr glm::vec2 kDropAt{88.f, 100.f};
constexpr glm::vec2 kDropSize{54.f, 71.f};
constexpr int kElevatorLayers = 4;
// A tile's plate is opaque inside its shadow, short of its rounded corners
// (left, bottom, right, top, in the plate's own units): what lies wholly
// under that part, a lower tile's drop or face, is not drawn.
constexpr glm::vec4 kTileOpaqueInset{44.f, 68.f, 71.f, 44.f};
// Its straight edges are opaque too, a few units in (for filtering): the
// plate is opaque in a cross of these two arms as well, which hides what
// lies under its rim when a frame is redrawn in a few places.
constexpr glm::vec4 kTileOpaqueAcross{22.f, 92.f, 49.f, 68.f};
constexpr glm::vec4 kTileOpaqueDown{68.f, 46.f, 95.f, 22.f};

// A picture centred on the face; sprites carry their own pivot at the face
// centre, so a base and a face share one position.
Image& Picture(Node& parent, const char* name, std::string_view key, bool native = true) {
  Node& node = parent.AddChild(name);
  Image& image = node.Add<Image>(key);
  image.raycastTarget = false;
  if (native) image.SetNativeSize();
  if (const gfx::Sprite* s = image.Sprite()) node.pivot = s->pivot;
  return image;
}

const char* PropFace(SpecialType type) {
  switch (type) {
    case SpecialType::Bomb:
      return "tiles/prop_bomb";
    case SpecialType::Hint:
      return "tiles/prop_hint";
    case SpecialType::GoldFish:
      return "tiles/prop_gold_fish";
    case SpecialType::Swap:
      return "tiles/prop_swap";
    case SpecialType::Lightning:
      return "tiles/prop_lightning";
    case SpecialType::AddTime:
      return "tiles/prop_add_time";
    case SpecialType::MoveTarget:
      return "tiles/move_target";
    case SpecialType::InPondFish:
      return "tiles/pond_fish_water";
    default:
      return "";
  }
}

Card& MakeComponent(Node& root, SpecialType type) {
  switch (type) {
    case SpecialType::Bomb:
      return root.Add<BombCard>();
    case SpecialType::Hint:
      return root.Add<HintCard>();
    case SpecialType::GoldFish:
      return root.Add<GoldFishCard>();
    case SpecialType::Swap:
      return root.Add<SwapCard>();
    case SpecialType::Lightning:
      return root.Add<LightningCard>();
    case SpecialType::AddTime:
      return root.Add<AddTimeCard>();
    case SpecialType::Target:
      return root.Add<TargetCard>();
    case SpecialType::TurnOverTarget:
      return root.Add<TurnOverCard>();
    case SpecialType::MoveTarget:
      return root.Add<MoveTargetCard>();
    case SpecialType::Multilayer:
      return root.Add<MultilayerCard>();
    case SpecialType::AutoClearTarget:
      return root.Add<AutoClearTargetCard>();
    case SpecialType::Fishpond:
      return root.Add<Fishpond>();
    case SpecialType::InPondFish:
      return root.Add<InPondFish>();
    default:
      return root.Add<CommonCard>();
  }
}

// The looks of a face tile, stacked from the base upwards.
void BuildCommon(CommonCard& card, Node& ui, SpecialType type) {
  Node& pos = ui.AddChild("PosContent");
  Node& turn = pos.AddChild("TurnContent");
  Node& face = turn.AddChild("CardUI");
  SelectUI& select = ui.Add<SelectUI>();
  select.m_PosContent = Ref<Node>(pos), select.m_TurnContent = Ref<Node>(turn),
  select.m_CardUI = Ref<Node>(face);

  Image& hintGlow = Picture(face, "HintGlow", "tiles/hint_glow");
  select.HintGlow = Ref<Image>(hintGlow);
  Image& base = Picture(face, "BG", type == SpecialType::Target ? "tiles/target_amber" : "tiles/base_normal");
  base.SetType(Image::Type::Sliced);
  if (type != SpecialType::Target) {
    base.opaqueInset = kTileOpaqueInset;
    base.moreOpaqueInsets = {kTileOpaqueAcross, kTileOpaqueDown};
  }
  card.m_BGImage = Ref<Image>(base);
  card.m_RaycastImage = Ref<Image>(base);
  base.raycastTarget = true;
  // The selection's wash tints the plate under the face, so the pips stay crisp.
  Image& show = Picture(face, "ShowImage", "tiles/highlight");
  select.m_ShowImage = Ref<Image>(show);
  Image& picture = Picture(face, "Face", PropFace(type));
  card.m_CardImage = Ref<Image>(picture);
  if (type == SpecialType::MoveTarget) {
    auto& mover = static_cast<MoveTargetCard&>(card);
    mover.m_IceParent = Ref<Node>(face);
    // The pufferfish takes the face's place, under the overlays, so that the
    // shade and the frames lie over it as over a face: it pairs by kind, not
    // by picture.
    picture.GetNode().SetActive(false);
    Node& fish = face.AddChild("Fish");
    mover.m_FishAni = Ref<ClipPlayer>(board_rigs::BuildPuffer(fish));
    mover.m_FishAni->GetNode().localPosition = -MoveTargetCard::StartPos;
    mover.m_MoveTargetRect = Ref<Node>(fish);
    mover.m_Particle = Ref<Node>(Picture(face, "Splash", "board/particle_splash").GetNode());
    mover.m_Particle->SetActive(false);
  }
  if (type == SpecialType::Swap) {
    Image& vortex = Picture(face, "Vortex", "board/swap_vortex");
    static_cast<SwapCard&>(card).VortexObj = Ref<Node>(vortex.GetNode());
  }
  if (type == SpecialType::Multilayer) {
    auto& stacked = static_cast<MultilayerCard&>(card);
    Image& ice = Picture(face, "Ice", "tiles/ice_3");
    stacked.m_Ice = Ref<Image>(ice);
    stacked.m_IceAni = Ref<ClipPlayer>(board_rigs::AddIceClips(ice.GetNode()));
  }
  if (type == SpecialType::TurnOverTarget) {
    auto& turn = static_cast<TurnOverCard&>(card);
    Node& leaf = Picture(face, "Leaf", "tiles/leaf_cover").GetNode();
    turn.m_Leaf = Ref<Node>(leaf);
    turn.m_LeafAni = Ref<ClipPlayer>(board_rigs::AddLeafClips(leaf));
  }
  Image& autoHint = Picture(face, "AutoHint", "tiles/auto_hint");
  select.m_AutoHintImage = Ref<Image>(autoHint);
  select.m_SelectObj = Ref<Node>(Picture(face, "SelectFrame", "tiles/select_frame").GetNode());
  select.HintBg = Ref<Image>(Picture(face, "HintFrame", "tiles/hint_frame"));
  card.m_CoverImage = Ref<Image>(Picture(face, "Shade", "tiles/shade"));
  Image& drop = Picture(face, "WaterDrop", "tiles/water_drop");
  drop.GetNode().SetSize(kDropSize);
  drop.GetNode().localPosition = glm::vec3(kDropAt, 0.f);
  card.m_WaterDrop = Ref<Image>(drop);
  auto& marker = drop.GetNode().Add<WaterDropUI>();
  marker.m_Obj = marker.m_Rect = Ref<Node>(drop.GetNode());
  marker.m_Image = Ref<Image>(drop);
  marker.m_Rest = drop.GetNode().AnchoredPosition();
  card.m_WaterDropUI = Ref<WaterDropUI>(marker);
  Image& light = Picture(face, "LightFx", "tiles/highlight");
  light.SetColor({0.75f, 0.55f, 1.f, 0.55f});
  card.LightFxObj = Ref<Node>(light.GetNode());
  card.m_SelectUI = Ref<SelectUI>(select);
  select.m_HintSpine = Ref<ClipPlayer>(board_rigs::BuildHint(face));
  for (Node* n : {&show.GetNode(), &autoHint.GetNode(), select.m_SelectObj.Get(), &select.HintBg->GetNode(),
                  &hintGlow.GetNode(), &card.m_CoverImage->GetNode(), &drop.GetNode(), &light.GetNode()})
    n->SetActive(false);
  if (auto* prop = dynamic_cast<PropCard*>(&card)) {
    Image& burst = Picture(face, "ChangeFx", "board/particle_star");
    burst.GetNode().SetActive(false);
    prop->m_ChangeParticle = Ref<Node>(burst.GetNode());
  }
}

// Goal tiles that are not face tiles: the base plate carries the character.
void BuildCharacter(Card& card, Node& ui, SpecialType type) {
  if (type == SpecialType::AutoClearTarget) {
    auto& shell = static_cast<AutoClearTargetCard&>(card);
    board_rigs::ShellRig rig = board_rigs::BuildShell(ui);
    rig.plate->raycastTarget = true;
    card.m_RaycastImage = Ref<Image>(*rig.plate);
    shell.m_ShellAni = Ref<ClipPlayer>(*rig.player);
    shell.m_PufferRect = Ref<Node>(*rig.puffer);
    shell.m_PufferParticle = Ref<Node>(Picture(*rig.puffer, "Trail", "board/particle_bubble").GetNode());
    return;
  }
  const bool pond = type == SpecialType::Fishpond;
  // The pond's stone lies in what flies, so the whole pond goes to its goal.
  Node* mover = pond ? &ui.AddChild("Character") : nullptr;
  Image& base = Picture(pond ? *mover : ui, "BG", pond ? "board/pond" : "tiles/base_normal", pond);
  if (!pond) base.SetType(Image::Type::Sliced);
  base.raycastTarget = true;
  card.m_RaycastImage = Ref<Image>(base);
  if (!mover) mover = &ui.AddChild("Character");
  if (pond) {
    auto& view = static_cast<Fishpond&>(card);
    view.m_PufferRect = Ref<Node>(*mover);
    view.m_FishContent = Ref<Node>(mover->AddChild("FishContent"));
    view.m_PufferParticle = Ref<Node>(Picture(*mover, "Trail", "board/particle_sparkle").GetNode());
  } else if (type == SpecialType::InPondFish) {
    Picture(ui, "Water", "tiles/pond_fish_water");
    static_cast<InPondFish&>(card).m_PufferParticle =
        Ref<Node>(Picture(*mover, "Fx", "board/particle_splash").GetNode());
  }
}
}  // namespace

namespace card_layout {

Card& BuildCard(Node& parent, SpecialType type) {
  Node& root = parent.AddChild("Card");
  BuildScope scope;
  root.SetSize(CardConstant::GetCardSize({1, 1, 1}));
  root.pivot = CardConstant::CardPivot({1, 1, 1});
  Card& card = MakeComponent(root, type);
  card.m_CanvasGroup = Ref<CanvasGroup>(root.Add<CanvasGroup>());
  // The drawn part sits at the pivot: the face centre.
  Node& ui = root.AddChild("UI");
  ui.anchorMin = ui.anchorMax = root.pivot;
  card.m_UIRect = Ref<Node>(ui);
  if (auto* common = dynamic_cast<CommonCard*>(&card))
    BuildCommon(*common, ui, type);
  else
    BuildCharacter(card, ui, type);
  return card;
}

CardSeat& BuildSeat(Node& parent) {
  Node& root = parent.AddChild("Seat");
  BuildScope scope;
  root.SetSize(CardConstant::GetCardSize({1, 1, 1}));
  CardSeat& seat = root.Add<CardSeat>();
  Node& cards = root.AddChild("Cards");
  seat.m_CardParent = Ref<Node>(cards);
  return seat;
}

Elevator& BuildElevator(Node& parent) {
  Node& root = parent.AddChild("Elevator");
  BuildScope scope;
  Elevator& elevator = root.Add<Elevator>();
  Node& layers = root.AddChild("Layers");
  for (int i = 0; i < kElevatorLayers; ++i)
    Picture(layers, ("Layer" + std::to_string(i)).c_str(), "board/elevator_layer");
  Picture(root, "Pillar", "tiles/pillar");
  elevator.m_Layers = Ref<Node>(layers);
  elevator.m_ElevatorAni = Ref<ClipPlayer>(board_rigs::AddElevatorClips(layers, kElevatorLayers));
  elevator.m_Arrow = Ref<Image>(Picture(root, "Arrow", "board/elevator_arrow_up"));
  return elevator;
}

}  // namespace card_layout
