/*
 * Builds the home screen's node tree in code and stores the created parts in PanelHome's fields.
 * Zero-size edge nodes pin the top bar, the two side columns and the play row to their screen
 * edges, and the other parts are placed by offsets from them. Build fills these groups, attaches a
 * clip player to each entry that can ask for attention, lays down the waypoints of the experience
 * flight and adds the tap mask last. The column rows set here are starting positions, which
 * LayOutColumns packs again once the visibility is known.
 */
#include "engine/anim/clip_player.h"
#include "engine/scene/build_scope.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/kit/kit.h"
#include "home/home_layout.h"
#include "home/panel_home.h"

namespace {
// Canvas units from the anchors: the top bar and columns hang from the top,
// the play row stands on the bottom.
constexpr float kColumnX = 110.f;
constexpr float kEntrySize = 170.f;
constexpr float kWaterDropY = -245.f;
constexpr glm::vec2 kWaterDropSize{620.f, 110.f};
constexpr float kBottomY = 180.f;
constexpr float kSideButtonX = 410.f;
constexpr float kSideButtonSize = 190.f;
constexpr glm::vec2 kPlaySize{560.f, 190.f};
constexpr float kPlayTextSize = 88.f;
constexpr float kSettingsSize = 150.f;
constexpr float kExpMarkSize = 110.f;
constexpr float kPointSize = 40.f;
// The experience flight: from above the play button, out to the right and
// up to the gap between the counters.
constexpr float kExpStartY = kBottomY + 200.f;
// These two points are placed on the root, while the start belongs to the bottom edge and the end
// to the top edge, so the four positions can't be compared number by number.
constexpr glm::vec2 kExpMiddle[] = {{260.f, -160.f}, {170.f, 380.f}};
constexpr glm::vec2 kExpEnd{-100.f, kTopBarY};

// Equal minimum and maximum anchors with no size shrink the node to a point: {0.5, 1} is the
// middle of the top edge, {0, 1} the top left corner. Children keep their distance from that point
// on any screen size.
Node& Edge(Node& root, std::string_view name, glm::vec2 anchor) {
  Node& edge = root.AddChild(std::string(name));
  edge.SetAnchors(anchor, anchor);
  edge.SetSize({0, 0});
  return edge;
}

// Row 0 stands at kFirstEntryY and each further row kEntryStep lower, the same formula that
// LayOutColumns uses.
Ref<ButtonTouchEffect> SideEntry(Node& column, std::string_view name, std::string_view icon,
                                 std::string_view label, float x, int row) {
  return kit::Entry(
             column, name,
             {.icon = icon, .label = label, .x = x, .y = kFirstEntryY - kEntryStep * row, .size = kEntrySize})
      .button;
}

// An entry's "Play": it swells, rocks left and right and settles, asking
// for a tap.
Clip AttentionClip() {
  // Times and values pair up by index: full swell at 0.15 s, held until 0.43 s, back to normal
  // size at 0.58 s, which is also the clip's length.
  ClipTrack scale{"",
                  ClipTrack::Property::Scale,
                  {0.f, 0.15f, 0.43f, 0.58f},
                  {glm::vec3(1.f), glm::vec3(1.12f), glm::vec3(1.12f), glm::vec3(1.f)},
                  {},
                  Ease::OutQuad};
  // The rocking starts when the swell is complete and is level again at 0.43 s, just as the
  // shrinking begins.
  ClipTrack rock{
      "",
      ClipTrack::Property::Rotation,
      {0.f, 0.15f, 0.23f, 0.35f, 0.43f},
      {glm::vec3(0.f), glm::vec3(0.f), glm::vec3(8.f, 0, 0), glm::vec3(-8.f, 0, 0), glm::vec3(0.f)},
      {},
      Ease::OutQuad};
  // HomeIconAni starts the clip by this name, so the two strings must stay equal.
  return Clip{"Play", 0.58f, false, {scale, rock}};
}

// The daily entry's calendar page flutters: "2_xunhuan_l".
Clip DailyClip() {
  // Width and height move against each other and the swing fades: 1.1 by 0.92, then 0.94 by 1.08,
  // then 1.04 by 0.98, and at rest after 0.5 s.
  ClipTrack scale{"",
                  ClipTrack::Property::Scale,
                  {0.f, 0.12f, 0.24f, 0.36f, 0.5f},
                  {glm::vec3(1.f), glm::vec3(1.1f, 0.92f, 1.f), glm::vec3(0.94f, 1.08f, 1.f),
                   glm::vec3(1.04f, 0.98f, 1.f), glm::vec3(1.f)},
                  {},
                  Ease::InOutQuad};
  return Clip{"2_xunhuan_l", 0.5f, false, {scale}};
}

// The player sits on the entry's own node, so the active flag that RefreshHomeIconAni reads
// through it is the entry's.
Ref<ClipPlayer> Animator(Node& entry, Clip clip) {
  auto& player = entry.Add<ClipPlayer>();
  player.AddClip(std::move(clip));
  return player;
}

Ref<Text> CountdownUnder(ButtonTouchEffect& entry) {
  // The countdown takes the place of the entry's name.
  Node* label = entry.GetNode().Find("Label");
  // Null when the entry has no child of that name, which is why the countdown code tests its text
  // before writing.
  return label ? label->GetInChildren<Text>() : nullptr;
}
}  // namespace

PanelHome& PanelHome::Build(Node& parent) {
  // Wakes once wired, wherever it is built.
  BuildScope scope;
  Node& root = parent.AddChild("PanelHome");
  root.Stretch();
  auto& home = root.Add<PanelHome>();
  home.DownEffectParent = root;

  Node& top = Edge(root, "RectTop", {0.5f, 1.f});
  home.RectTop = top;
  home.BtnLife = BtnLife::Build(top, kLifeCounterX, kTopBarY);
  home.BtnDiamond = BtnDiamond::Build(top, kCoinCounterX, kTopBarY);
  home.BtnSetting =
      kit::Entry(top, "BtnSetting",
                 {.icon = "icons/home_settings", .x = kSettingsX, .y = kTopBarY, .size = kSettingsSize})
          .button;
  home.WaterDropSlot = kit::Place(top, "WaterDropSlot", 0, kWaterDropY, kWaterDropSize);
  // The locked picture is a child of the slot, so UpdateHomeIcon can switch it off while the slot
  // itself stays active.
  Node& locked = kit::Place(*home.WaterDropSlot, "Locked", 0, 0, kWaterDropSize);
  // The bar is 620 - 120 = 500 wide and moved 40 to the right to make room for the drop, centred
  // at -620 / 2 + 40 = -270. The level in the text is a literal and doesn't follow
  // kWaterDropAbove; change both together.
  kit::Bar(locked, "Bar",
           {.fill = 0.f, .width = kWaterDropSize.x - 120.f, .x = 40.f, .text = "Unlock at level 12"});
  kit::Icon(locked, "icons/drop", {.size = 130, .x = -kWaterDropSize.x / 2.f + 40.f});
  home.WaterDropLocked = locked;

  Node& left = Edge(root, "RectLeft", {0.f, 1.f});
  home.RectLeft = left;
  // The task slot takes row 0 and the level star row 2 directly, so the entries made by SideEntry
  // in this column use rows 1 and 3.
  home.TaskSlot = kit::Place(left, "TaskSlot", kColumnX, kFirstEntryY, {kEntrySize, kEntrySize});
  home.BtnDaily = SideEntry(left, "BtnDaily", "icons/home_sign_in", "Sign in", kColumnX, 1);
  home.DailyTimetxt = CountdownUnder(*home.BtnDaily);
  // Hidden until OnCheckHomeDailyBtn finds that today is not signed yet.
  home.BtnDaily->GetNode().SetActive(false);
  home.LevelStarSlot =
      kit::Place(left, "LevelStarSlot", kColumnX, kFirstEntryY - 2 * kEntryStep, {kEntrySize, kEntrySize});
  home.WinStreakBtn = SideEntry(left, "WinStreakBtn", "icons/home_win_streak", "Streak", kColumnX, 3);
  home.WinStreakTimetxt = CountdownUnder(*home.WinStreakBtn);

  Node& right = Edge(root, "RectRight", {1.f, 1.f});
  home.RectRight = right;
  // This column hangs from the right edge, so its x offset is negative to point into the screen.
  home.BtnNewPlayerGift =
      SideEntry(right, "BtnNewPlayerGift", "icons/home_beginner_gift", "Starter", -kColumnX, 0);
  home.BtnNoAd1 = SideEntry(right, "BtnNoAd1", "icons/home_no_ads", "No ads", -kColumnX, 1);
  home.BtnNoAd2 = SideEntry(right, "BtnNoAd2", "icons/home_no_ads_bundle", "Ads bundle", -kColumnX, 2);
  home.AniTask = Animator(*home.TaskSlot, AttentionClip());
  home.AniDailyReward = Animator(home.BtnDaily->GetNode(), DailyClip());
  home.AniWinStreak = Animator(home.WinStreakBtn->GetNode(), AttentionClip());
  home.AniNewPlayerGift = Animator(home.BtnNewPlayerGift->GetNode(), AttentionClip());
  home.AniNoAd1 = Animator(home.BtnNoAd1->GetNode(), AttentionClip());
  home.AniNoAd2 = Animator(home.BtnNoAd2->GetNode(), AttentionClip());
  // The quest entry is switched off: no picture and nothing to tap.
  Node& quest = kit::Place(right, "BtnQuest", -kColumnX, kFirstEntryY - 3 * kEntryStep, {0, 0});
  // The node still needs its button parts, because UpdateHomeIcon dereferences BtnQuest without a
  // null test.
  quest.Add<Button>();
  home.BtnQuest = quest.Add<ButtonTouchEffect>();

  Node& bottom = Edge(root, "RectButtom", {0.5f, 0.f});
  home.RectButtom = bottom;
  home.BtnFeed = kit::Entry(bottom, "BtnFeed",
                            {.icon = "icons/home_feed",
                             .label = "Feed",
                             .x = -kSideButtonX,
                             .y = kBottomY,
                             .size = kSideButtonSize})
                     .button;
  home.BtnFishList = kit::Entry(bottom, "BtnFishList",
                                {.icon = "icons/home_backgrounds",
                                 .label = "Scenes",
                                 .x = kSideButtonX,
                                 .y = kBottomY,
                                 .size = kSideButtonSize})
                         .button;
  home.AniFishShop = Animator(home.BtnFishList->GetNode(), AttentionClip());
  home.BtnGame = kit::Button(
      bottom, "BtnGame", {.label = "Level 1", .y = kBottomY, .size = kPlaySize, .textSize = kPlayTextSize});
  home.BtnGameImg = home.BtnGame->GetNode().Get<Image>();
  home.TextGame = home.BtnGame->GetNode().GetInChildren<Text>();
  Node& fx = kit::Place(home.BtnGame->GetNode(), "BtnGameFx", 0, 0, kPlaySize);
  // The star sits near the button's top right corner, at 560 / 2 - 40 = 240 and 190 / 2 - 30 = 65.
  kit::Icon(fx, "icons/star", {.size = 120, .x = kPlaySize.x / 2.f - 40.f, .y = kPlaySize.y / 2.f - 30.f});
  fx.SetActive(false);
  home.BtnGameFx = fx;

  // The prop collector lands on the play button.
  Node& props = kit::Place(home.BtnGame->GetNode(), "PropFly", 0, 0, {0, 0});
  // The collector component lives on the root, but its item parent is the zero-size node inside
  // the play button.
  auto& collector = root.Add<CollectItemAni>();
  collector.m_ItemParent = props;
  collector.m_IconKey = "icons/prop_111";
  home.m_CollectPropAni = collector;
  home.m_BombSprite = "icons/prop_111";
  home.m_LightningSprite = "icons/prop_114";

  home.SprLevelHard = "kit/button_violet";
  home.SprLevelNormal = "kit/button_green";
  home.ImgPoint = kit::Icon(root, "kit/badge_dot", {.size = kPointSize});
  // The array order is the order of the path: start, two middle points, end. The start stands 180
  // + 200 = 380 above the bottom edge.
  home.ExpPathArr.emplace_back(kit::Place(bottom, "ExpPath0", 0, kExpStartY, {0, 0}));
  // The array's size is read before the new point is added, so the middle points become ExpPath1
  // and ExpPath2. The end's name is fixed as ExpPath3, so another middle point would need that
  // name changed too.
  for (glm::vec2 p : kExpMiddle)
    home.ExpPathArr.emplace_back(
        kit::Place(root, "ExpPath" + std::to_string(home.ExpPathArr.size()), p.x, p.y, {0, 0}));
  home.ExpPathArr.emplace_back(kit::Place(top, "ExpPath3", kExpEnd.x, kExpEnd.y, {0, 0}));
  Node& exp = kit::Place(root, "ObjExp", 0, 0, {kExpMarkSize, kExpMarkSize});
  exp.Add<CanvasGroup>();
  kit::Icon(exp, "icons/star", {.size = kExpMarkSize});
  exp.SetActive(false);
  home.ObjExp = exp;

  // Over everything: while it is on, nothing on the home screen takes a tap.
  Node& mask = root.AddChild("ClickMask");
  mask.Stretch();
  // Fully transparent, and left active by Build: the screen takes no taps until the mask is
  // switched off.
  mask.Add<Image>().SetColor({0.f, 0.f, 0.f, 0.f});
  home.m_ClickMask = mask;
  return home;
}
