#include "engine/anim/clip_player.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/kit/kit.h"
#include "levelplay/game_success_anim.h"

namespace {
constexpr float kPanelHeight = 1040.f;
constexpr float kStarSize = 200.f;
constexpr float kMiddleStarSize = 250.f;
constexpr float kStarGapX = 230.f;
constexpr float kMiddleStarRise = 36.f;
constexpr float kStarsY = 240.f;
constexpr float kRaysSize = 760.f;
constexpr float kSparkSize = 90.f;
constexpr float kFinaleSeconds = 2.f;
constexpr float kFinalePulse = 1.1f;
constexpr float kRaysTurn = 30.f;  // the rays repeat every 30 degrees
constexpr glm::vec2 kRowSize{720.f, 120.f};
constexpr float kTimeY = 50.f, kCoinY = -80.f, kWaterY = -210.f, kContinueY = -385.f;
constexpr glm::vec2 kSparks[] = {{-330, 120}, {320, 150}, {-150, -110}, {190, -120}};

// One row of the panel: an icon, a label and a value, grown in by the panel.
Node& Row(Node& body, std::string_view name, std::string_view icon, std::string_view label, float y,
          Ref<Text>& value) {
  Node& row = kit::Inset(body, name, {.y = y, .size = kRowSize});
  kit::Icon(row, icon, {.size = 96, .x = -290});
  if (!label.empty()) kit::Label(row, label, {.x = -120, .box = {260, 0}, .align = TextAnchor::MiddleLeft});
  value = Ref<Text>(
      kit::Label(row, "", {.size = 60, .x = 180, .box = {300, 0}, .align = TextAnchor::MiddleRight}));
  row.localScale = glm::vec3(0.f);
  return row;
}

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

// The three-star finale: rays turn behind the stars, the stars beat one
// after another and sparks twinkle round them, over and over.
Clip AllStarsClip() {
  Clip clip{.name = GameSuccessAnim::kAllStarsState, .length = kFinaleSeconds, .loop = true};
  clip.tracks.push_back(
      {.path = "Rays", .property = ClipTrack::Property::Active, .times = {0.f}, .values = {glm::vec3(1.f)}});
  clip.tracks.push_back({.path = "Rays",
                         .property = ClipTrack::Property::Rotation,
                         .times = {0.f, kFinaleSeconds},
                         .values = {glm::vec3(0.f), glm::vec3(-kRaysTurn, 0.f, 0.f)}});
  for (int i = 0; i < 3; ++i)
    clip.tracks.push_back(Pulse("Star" + std::to_string(i + 1), i * 0.15f, kFinaleSeconds));
  for (int i = 0; i < 4; ++i) clip.tracks.push_back(Twinkle("Spark" + std::to_string(i + 1), i * 0.45f));
  return clip;
}

void BuildStars(Node& body, GameSuccessAnim& self) {
  Node& stars = kit::Place(body, "Stars", 0, kStarsY, {900, 300});
  auto& finale = stars.Add<ClipPlayer>();
  finale.AddClip(AllStarsClip());
  self.AllStarAnimators = Ref<ClipPlayer>(finale);
  Node& rays = kit::Place(stars, "Rays", 0, 0, {kRaysSize, kRaysSize});
  kit::Icon(rays, "icons/star_rays", {.size = kRaysSize});
  rays.SetActive(false);
  for (int i = 0; i < 3; ++i) {
    float size = i == 1 ? kMiddleStarSize : kStarSize;
    float y = i == 1 ? kMiddleStarRise : 0.f;
    Node& slot = kit::Place(stars, "Star" + std::to_string(i + 1), (i - 1) * kStarGapX, y, {size, size});
    self.UnStarObjs.push_back(Ref<Node>(kit::Icon(slot, "icons/star_off", {.size = size}).GetNode()));
    self.StarObjs.push_back(Ref<Node>(kit::Icon(slot, "icons/star", {.size = size}).GetNode()));
    slot.SetActive(false);
    self.StarAnimators.push_back(Ref<Node>(slot));
  }
  for (int i = 0; i < 4; ++i) {
    Node& spark = kit::Place(stars, "Spark" + std::to_string(i + 1), kSparks[i].x, kSparks[i].y,
                             {kSparkSize, kSparkSize});
    kit::Icon(spark, "board/particle_sparkle", {.size = kSparkSize});
    spark.localScale = glm::vec3(0.f);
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
  Node& body = *frame.body;
  BuildStars(body, self);
  self.TimeTrans = Ref<Node>(Row(body, "TimeTrans", "icons/clock", "Time", kTimeY, self.TimeTxt));
  Node& coins = Row(body, "CoinTrans", "icons/coin_pile", "", kCoinY, self.CoinTxt);
  self.CoinTrans = Ref<Node>(coins);
  self.CoinIcon = Ref<Node>(coins.Find("Icon") ? *coins.Find("Icon") : coins);
  self.WaterTrans = Ref<Node>(Row(body, "WaterTrans", "icons/drop", "", kWaterY, self.WaterTxt));
  self.WaterTrans->SetActive(false);
  Node& tips = kit::Place(body, "ContinueTips", 0, kContinueY, {500, 190});
  auto& group = tips.Add<CanvasGroup>();
  group.SetAlpha(0.f);
  self.ContinueTips = Ref<CanvasGroup>(group);
  self.ContinueBtn =
      Ref<Button>(*kit::Button(tips, "ContinueBtn", {.label = "Continue"})->GetNode().Get<Button>());
  complete.SetActive(false);
  return self;
}
