/*
 * Lays out the rating dialog and fills the references that PanelAppRate's OnStart uses, so it has
 * to run first.
 */
#include "framework/ui/kit/kit.h"
#include "home/panel_app_rate.h"

namespace {
constexpr float kStarSize = 130.f;
constexpr float kStarGap = 150.f;
// The two answers stand apart, so that neither is hit for the other.
constexpr float kSubmitY = -100.f;
constexpr float kNotNowY = -290.f;
}  // namespace

void PanelAppRate::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Rate us", .height = 860, .close = false});
  m_Content = frame.content;
  kit::Label(*frame.body, "Do you enjoy Lumbrel?\nTell us with the stars!", {.y = 240, .box = {720, 130}});
  for (int i = 0; i < 5; ++i) {
    // Centres the row on the middle star: i from 0 to 4 gives x from -300 to 300, and stars 130
    // wide leave gaps of 20.
    Node& star = kit::Place(*frame.body, "RateStar" + std::to_string(i + 1), (i - 2) * kStarGap, 70,
                            {kStarSize, kStarSize});
    // The unlit picture sits on the star itself; the lit one is a child, so it can be switched
    // separately through ShowObj.
    star.Add<Image>("icons/star_off");
    Image& lit = kit::Icon(star, "icons/star", {.size = kStarSize});
    auto& rate = star.Add<RateStar>();
    rate.ShowObj = lit.GetNode();
    m_RateStars[i] = rate;
  }
  m_BtnSubmit = kit::Button(*frame.body, "BtnSubmit", {.label = "Submit", .y = kSubmitY});
  m_BtnNext =
      kit::Button(*frame.body, "BtnNext", {.label = "Not now", .style = kit::Style::Grey, .y = kNotNowY});
}
