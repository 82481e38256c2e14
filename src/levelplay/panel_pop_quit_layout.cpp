#include "framework/ui/kit/kit.h"
#include "levelplay/panel_pop_quit.h"

namespace {
// The tip reads on into the pictures under it: "Quitting now will lose" the
// life, and the streak when one is at stake.
constexpr float kTipY = 280.f;
constexpr float kHeartY = 50.f;
constexpr float kChoiceX = 200.f;
constexpr glm::vec2 kChoiceSize{360.f, 150.f};
}  // namespace

void PanelPopQuit::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Quit?", .height = 900});
  m_Content = frame.content;
  txt_title = Ref<Text>(*frame.title);
  btn_close = frame.close;
  Node& body = *frame.body;
  m_Hearts = lose_hearts::Build(body, kHeartY);
  Heart1 = m_Hearts.heart1, Heart2 = m_Hearts.heart2, TrophyIcon = m_Hearts.trophy;
  HeartAnim1 = m_Hearts.heartAnim1, HeartAnim2 = m_Hearts.heartAnim2;
  txt_tip = Ref<Text>(kit::Label(body, "Quitting now will lose", {.y = kTipY, .box = {720, 120}}));
  btn_Continue =
      kit::Button(body, "btn_Continue", {.label = "Continue", .x = kChoiceX, .y = -230, .size = kChoiceSize});
  txt_continue = Ref<Text>(*btn_Continue->GetNode().GetInChildren<Text>(true));
  btn_EndGame = kit::Button(
      body, "btn_EndGame",
      {.label = "Quit", .style = kit::Style::Red, .x = -kChoiceX, .y = -230, .size = kChoiceSize});
  txt_endgame = Ref<Text>(*btn_EndGame->GetNode().GetInChildren<Text>(true));
}
