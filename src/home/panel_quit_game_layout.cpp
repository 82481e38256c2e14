/*
 * Builds the quit confirmation on the kit's dialog frame and keeps the handles of its content,
 * close and quit buttons; picture and text need none.
 */
#include "framework/ui/kit/kit.h"
#include "home/panel_quit_game.h"

void PanelQuitGame::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Quit", .height = 640});
  m_Content = frame.content;
  CloseBtn = frame.close;
  kit::Icon(*frame.body, "icons/gold_fish", {.size = 176, .y = 150});
  kit::Label(*frame.body, "Your fish will miss you.\nLeave the game now?", {.y = -10, .box = {720, 130}});
  QuitBtn = kit::Button(*frame.body, "QuitBtn", {.label = "Quit", .style = kit::Style::Red, .y = -180});
}
