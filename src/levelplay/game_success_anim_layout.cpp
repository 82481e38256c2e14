#include "engine/anim/clip_player.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/particle_system.h"
#include "framework/ui/kit/kit.h"
#include "levelplay/game_success_anim.h"

namespace {
// The panel holds the rows and Continue; the stars ride above its ribbon,
// over rays that fill the screen behind the frame.
constexpr float kPanelHeight = 800.f;
constexpr float kPanelDrop = 110.f;  // the panel sits low, to leave the stars room
constexpr float kStarSize = 250.f;
constexpr float kMiddleStarSize = 330.f;
constexpr float kStarGapX = 285.f;
constexpr float kMiddleStarRise = 60.f;
constexpr float kStarsAboveRibbon = 190.f;
constexpr float kRibbonRise = 30.f;  // where the kit puts the ribbon over the frame's top edge
constexpr float kRaysSize = 1500.f;
constexpr float kSparkSize = 100.f;
constexpr float kFinaleSeconds = 2.f;
constexpr float kFinalePulse = 1.1f;
constexpr float kRaysTurn = 30.f;  // the rays repeat every 30 degrees
constexpr glm::vec2 kRowSize{720.f, 120.f};
constexpr glm::vec2 kCoinRowSize{720.f, 170.f};
constexpr float kRowsY = 80.f, kRowSpacing = 24.f, kContinueY = -280.f;
constexpr float kCoinTextSize = 112.f;
constexpr float kRowTextSize = 64.f;
constexpr float kWaterTextSize = 96.f;
constexpr glm::vec2 kSparks[] = {{-420, 120}, {430, 170}, {-200, -130}, {240, -140}};

// Confetti thrown up from behind the stars as the panel shows, then a few
// bits drifting down while it stays.
constexpr int kConfettiBurst = 14;
constexpr float kConfettiRate = 2.5f;

// One row of the panel: its plate stands as the panel lands, and what it
// holds (an icon, a label and a value) is grown in by the panel.
Node& Row(Node& rows, std::string_view name, std::string_view icon, std::string_view label, Ref<Text>& value,
          glm::vec2 size = kRowSize, kit::LabelOptions valueLook = {.size = kRowTextSize}) {
  Node& plate = kit::Inset(rows, std::string(name) + "Row", {.size = size});
  Node& row = kit::Place(plate, name, 0, 0, size);
  kit::Icon(row, icon, {.size = size.y * 0.8f, .x = -290});
  if (!label.empty())
    kit::Label(row, label,
               {.size = kRowTextSize, .x = -100, .box = {300, 0}, .align = TextAnchor::MiddleLeft});
  valueLook.x = 150;
  valueLook.box = {360, 0};
  valueLook.align = TextAnchor::MiddleRight;
  value = Ref<Text>(kit::Label(row, "", valueLook));
  row.localScale = glm::vec3(0.f);
  return row;
}

// On the rows' column: a row's plate shows while the row it holds is on
// (the water row is only for some wins).
class PlateFollowsRow : public Component {
 public:
  Ref<Node> row;
  void OnFrame(float) override {
    Node* plate = row ? row->Parent() : nullptr;
    if (plate && plate->ActiveSelf() != row->ActiveSelf()) plate->SetActive(row->ActiveSelf());
  }
};

ClipTrack Pulse(std::string path, float from, float length) {
  glm::vec3 one(1.f), big(kFinalePulse, kFinalePulse, 1.f);
  return {.path = std::move(path),
          .property = ClipTrack::Property::Scale,
          .times = {0.f, from, from + 0.25f, from + 0.5f, length},
          .values = {one, one, big, one, one}};
}

ClipTrack Twinkle(std::string path, float from) {
  glm::vec3 none(0.f), full(1.f);
  return {.path = std::move(path),
          .property = ClipTrack::Property::Scale,
          .times = {0.f, from, from + 0.3f, from + 0.6f, kFinaleSeconds},
          .values = {none, none, full, none, none}};
}

// The three-star finale: the rays turn behind the stars, the stars beat one
// after another and sparks twinkle round them, over and over.
Clip AllStarsClip() {
  Clip clip{.name = GameSuccessAnim::kAllStarsState, .length = kFinaleSeconds, .loop = true};
  clip.tracks.push_back({.path = "Rays",
                         .property = ClipTrack::Property::Rotation,
                         .times = {0.f, kFinaleSeconds},
                         .values = {glm::vec3(0.f), glm::vec3(-kRaysTurn, 0.f, 0.f)}});
  for (int i = 0; i < 3; ++i)
    clip.tracks.push_back(Pulse("Stars/Star" + std::to_string(i + 1), i * 0.15f, kFinaleSeconds));
  for (int i = 0; i < 4; ++i)
    clip.tracks.push_back(Twinkle("Stars/Spark" + std::to_string(i + 1), i * 0.45f));
  return clip;
}

void BuildStars(Node& content, GameSuccessAnim& self, float y) {
  auto& finale = content.Add<ClipPlayer>();
  finale.AddClip(AllStarsClip());
  self.AllStarAnimators = Ref<ClipPlayer>(finale);
  // Behind the frame: the first child of the panel draws first.
  Node& rays = kit::Place(content, "Rays", 0, y, {kRaysSize, kRaysSize});
  rays.SetAsFirstSibling();
  kit::Icon(rays, "icons/star_rays", {.size = kRaysSize});
  Node& stars = kit::Place(content, "Stars", 0, y, {900, 360});
  for (int i = 0; i < 3; ++i) {
    float size = i == 1 ? kMiddleStarSize : kStarSize;
    float rise = i == 1 ? kMiddleStarRise : 0.f;
    Node& slot = kit::Place(stars, "Star" + std::to_string(i + 1), (i - 1) * kStarGapX, rise, {size, size});
    self.UnStarObjs.push_back(Ref<Node>(kit::Icon(slot, "icons/star_off", {.size = size}).GetNode()));
    self.StarObjs.push_back(Ref<Node>(kit::Icon(slot, "icons/star", {.size = size}).GetNode()));
    slot.SetActive(false);
    self.StarAnimators.push_back(Ref<Node>(slot));
  }
  // The middle star overlaps its neighbours.
  if (Node* middle = stars.Find("Star2")) middle->SetAsLastSibling();
  for (int i = 0; i < 4; ++i) {
    Node& spark = kit::Place(stars, "Spark" + std::to_string(i + 1), kSparks[i].x, kSparks[i].y,
                             {kSparkSize, kSparkSize});
    kit::Icon(spark, "board/particle_sparkle", {.size = kSparkSize});
    spark.localScale = glm::vec3(0.f);
  }
}

void BuildConfetti(Node& parent, float y) {
  Node& node = kit::Place(parent, "Confetti", 0, y, {10, 10});
  for (const glm::vec4& colour : kit::look::kConfetti) {
    ParticleSystem& fx = node.AddChild("Bits").Add<ParticleSystem>();
    fx.spriteKey = "board/particle_confetti";
    fx.raycastTarget = false;
    fx.loop = true;
    fx.duration = 1.f;
    fx.bursts = {{0.f, kConfettiBurst}};
    fx.rate = kConfettiRate;
    fx.lifetime = {2.2f, 3.2f};
    fx.speed = {520.f, 1100.f};
    fx.direction = 90.f;
    fx.spread = 120.f;
    fx.gravity = {0.f, -700.f};
    fx.size = {26.f, 40.f};
    fx.endSize = 0.8f;
    fx.spin = {-360.f, 360.f};
    fx.startColor = colour;
    fx.endColor = {colour.r, colour.g, colour.b, 0.f};
    fx.maxParticles = 60;
  }
}
}  // namespace

GameSuccessAnim& GameSuccessAnim::Build(Node& parent) {
  Node& root = parent.AddChild("GameSuccessAnim");
  root.Stretch();
  auto& self = root.Add<GameSuccessAnim>();
  Node& complete = root.AddChild("CompleteObj");
  auto frame = kit::Dialog(complete, {.title = "Well done!", .height = kPanelHeight, .close = false});
  self.m_CompleteObj = Ref<Node>(complete);
  self.m_Content = Ref<Node>(*frame.content);
  frame.content->localPosition.y = -kPanelDrop;
  float starsY = kPanelHeight / 2.f + kRibbonRise + kStarsAboveRibbon;
  BuildStars(*frame.content, self, starsY);
  Node& body = *frame.body;
  Node& rows = kit::Column(body, "Rows", {.y = kRowsY, .spacing = kRowSpacing});
  self.TimeTrans = Ref<Node>(Row(rows, "TimeTrans", "icons/clock", "Time", self.TimeTxt));
  Node& coins = Row(rows, "CoinTrans", "icons/coin_pile", "", self.CoinTxt, kCoinRowSize,
                    {.size = kCoinTextSize,
                     .color = kit::look::kGold,
                     .outline = true,
                     .outlineColor = kit::look::kGoldEdge});
  self.CoinTrans = Ref<Node>(coins);
  self.CoinIcon = Ref<Node>(coins.Find("Icon") ? *coins.Find("Icon") : coins);
  // The water gain in the coins' style, a size smaller: it comes second.
  Node& water = Row(rows, "WaterTrans", "icons/drop", "", self.WaterTxt, kRowSize,
                    {.size = kWaterTextSize,
                     .color = kit::look::kWaterLight,
                     .outline = true,
                     .outlineColor = kit::look::kWaterDeep});
  self.WaterTrans = Ref<Node>(water);
  water.SetActive(false);
  if (Node* plate = water.Parent()) plate->SetActive(false);
  rows.Add<PlateFollowsRow>().row = Ref<Node>(water);
  Node& tips = kit::Place(body, "ContinueTips", 0, kContinueY, {500, 190});
  auto& group = tips.Add<CanvasGroup>();
  group.SetAlpha(0.f);
  self.ContinueTips = Ref<CanvasGroup>(group);
  self.ContinueBtn =
      Ref<Button>(*kit::Button(tips, "ContinueBtn", {.label = "Continue"})->GetNode().Get<Button>());
  // Behind the panel, over the dimmed screen.
  BuildConfetti(complete, starsY - kPanelDrop);
  if (Node* confetti = complete.Find("Confetti")) confetti->SetSiblingIndex(1);
  complete.SetActive(false);
  return self;
}
