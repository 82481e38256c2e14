/*
 * Builds the dialog's node tree and fills the references that the rest of the class works through,
 * so Build has to run before OnInit uses them. The canvas group sits on the same content node that
 * the tweens scale, so one scale and one fade carry the whole dialog. Rows and bars are made by
 * index, in the order in which OnInit later locks and fills them.
 */
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/ui/image.h"
#include "framework/ui/kit/kit.h"
#include "home/live_effects.h"
#include "home/winstreak/panel_pop_win_streak.h"

namespace {
constexpr float kHeight = 1500.f;
constexpr float kTrophyY = 480.f;
constexpr float kFirstRowY = 220.f;
// Row centres fall at 220, 20, -180 and -380. The bars take this step as their length, so the
// ladder stays joined if it changes.
constexpr float kRowStep = 200.f;
constexpr glm::vec2 kRowSize{760.f, 130.f};
constexpr float kLinkX = -330.f;
constexpr float kLinkThickness = 0.5f;  // of a bar's own height
constexpr float kRowIcon = 100.f;
constexpr glm::vec4 kCopper{1.f, 0.66f, 0.4f, 1.f};
constexpr glm::vec4 kSilver{0.9f, 0.95f, 1.f, 1.f};
constexpr glm::vec4 kGold{1.f, 0.86f, 0.35f, 1.f};

struct RowLook {
  std::string_view title;
  std::vector<std::string_view> icons;
};
// What each streak step puts on the next level's board.
const RowLook kRows[4] = {{"1 win", {"icons/hint", "icons/hint"}},
                          {"2 wins", {"icons/hint", "icons/add_time"}},
                          {"3 wins", {"icons/hint", "icons/hint", "icons/add_time", "icons/bomb"}},
                          {"4+ wins", {"icons/hint", "icons/hint", "icons/add_time", "icons/bomb"}}};

Ref<WinStreakProps> BuildRow(Node& body, int i) {
  float y = kFirstRowY - kRowStep * static_cast<float>(i);
  Node& card = kit::Card(body, "WinStreakProps" + std::to_string(i + 1),
                         {.style = kit::CardStyle::Gold, .y = y, .size = kRowSize});
  auto& row = card.Add<WinStreakProps>();
  kit::Label(card, kRows[i].title, {.x = -250, .box = {220, 0}});
  Node& icons = kit::Row(card, "Icons", {.x = 110, .spacing = 10});
  for (std::string_view icon : kRows[i].icons) kit::Icon(icons, icon, {.size = kRowIcon});
  // SetLock greys this node and restyles the card around it, so the title, which lies outside the
  // icons, is not greyed.
  row.Face = icons;
  return row;
}

Ref<WinStreakSlider> BuildSlider(Node& body, int i) {
  // Each bar runs from one row's centre to the next one's, behind both, so
  // that the gap between them shows it filling downwards.
  float y = kFirstRowY - kRowStep * (static_cast<float>(i) + 0.5f);
  auto bar = kit::Bar(body, "Slider" + std::to_string(i + 1), {.width = kRowStep, .x = kLinkX, .y = y});
  // The bar's own node is looked up under the name it was just given, so the two strings must stay
  // equal.
  Node& node = *body.Find("Slider" + std::to_string(i + 1));
  // A quarter turn clockwise points the bar's x axis down the screen. Scale applies before
  // rotation, so the y factor below thins the bar and leaves its length of 200 alone.
  node.localRotation = glm::angleAxis(-1.5707964f, glm::vec3(0, 0, 1));
  node.localScale = glm::vec3(1.f, kLinkThickness, 1.f);
  // A sand groove on the cream face, not a navy rail.
  if (Image* track = node.Get<Image>()) track->SetSprite("kit/progress_groove");
  auto& slider = node.Add<WinStreakSlider>();
  slider.Slider = bar.fill;
  return slider;
}
}  // namespace

void PanelPopWinStreak::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Win Streak", .height = kHeight, .close = false});
  m_Content = frame.content;
  TitleText = frame.title;
  Dialog = *frame.content;
  DialogCanvasGroup = frame.content->Add<CanvasGroup>();
  Node& body = *frame.body;
  Node& trophy = kit::Place(body, "TrophyUI", 0, kTrophyY, {260, 260});
  auto& anim = trophy.Add<WinStreakTrophyAnim>();
  anim.ImgTorphy = kit::Icon(trophy, WinStreakTrophyAnim::TorphySprites[0], {.size = 240});
  // Each burst is built switched off, and ShowParticle turns one on by streak: copper for 2,
  // silver for 3, gold for 4. The silver one is kept in SliderParticleSystem.
  for (auto [field, name, metal] : {std::tuple{&anim.CopperParticleSystem, "Copper", kCopper},
                                    std::tuple{&anim.SliderParticleSystem, "Silver", kSilver},
                                    std::tuple{&anim.GoldParticleSystem, "Gold", kGold}}) {
    Node& fx = LiveEffects::TrophyBurst(trophy, metal).GetNode();
    fx.SetName(name);
    fx.SetActive(false);
    *field = fx;
  }
  CountChallengesTrophyAnim = anim;
  TipText = kit::Label(body, "Win in a row for boosters on your next board!",
                       {.size = 40, .y = kTrophyY - 170, .box = {760, 100}});
  // The bars go in before the rows so that the cards cover their ends.
  for (int i = 0; i < 3; ++i) Sliders[i] = BuildSlider(body, i);
  for (int i = 0; i < 4; ++i) WinStreakProps[i] = BuildRow(body, i);
  // The clock's centre is at -750 + 260 = -490 and its top at -458, just below the last card's
  // lower edge at -380 - 65 = -445.
  kit::Icon(body, "icons/clock", {.size = 64, .x = -140, .y = -kHeight / 2 + 260});
  TextCountDown = kit::Label(body, "", {.size = 44, .x = 40, .y = -kHeight / 2 + 260, .box = {300, 0}});
  ContinueBtn = kit::Button(body, "ContinueBtn", {.label = "Continue", .y = -kHeight / 2 + 130});
  ButtonText = ContinueBtn->GetNode().GetInChildren<Text>();
}
