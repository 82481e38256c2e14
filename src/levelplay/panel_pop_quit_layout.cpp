#include "framework/ui/kit/kit.h"
#include "levelplay/panel_pop_quit.h"

namespace {
constexpr float kHeartY = 230.f;
constexpr float kHeartSize = 220.f;
constexpr float kPairGap = 130.f;
constexpr float kChoiceX = 200.f;
constexpr glm::vec2 kChoiceSize{360.f, 150.f};
}  // namespace

void PanelPopQuit::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Quit?", .height = 900});
  m_Content = frame.content;
  txt_title = Ref<Text>(*frame.title);
  btn_close = frame.close;
  Node& body = *frame.body;
  Heart1 = Ref<Node>(kit::Place(body, "Heart1", 0, kHeartY, glm::vec2(kHeartSize)));
  kit::Icon(*Heart1, "icons/heart", {.size = kHeartSize});
  Heart2 = Ref<Node>(kit::Place(body, "Heart2", 0, kHeartY, glm::vec2(kHeartSize)));
  kit::Icon(*Heart2, "icons/heart", {.size = kHeartSize * 0.8f, .x = -kPairGap});
  TrophyIcon = Ref<Image>(kit::Icon(*Heart2, "icons/win_streak_1", {.size = kHeartSize, .x = kPairGap}));
  Heart2->SetActive(false);
  txt_tip = Ref<Text>(kit::Label(body, "Quitting now will lose", {.y = 20, .box = {720, 120}}));
  btn_Continue =
      kit::Button(body, "btn_Continue", {.label = "Continue", .x = kChoiceX, .y = -230, .size = kChoiceSize});
  txt_continue = Ref<Text>(*btn_Continue->GetNode().GetInChildren<Text>(true));
  btn_EndGame = kit::Button(
      body, "btn_EndGame",
      {.label = "Quit", .style = kit::Style::Red, .x = -kChoiceX, .y = -230, .size = kChoiceSize});
  txt_endgame = Ref<Text>(*btn_EndGame->GetNode().GetInChildren<Text>(true));
}
