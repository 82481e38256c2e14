#include "framework/ui/kit/kit.h"
#include "levelplay/panel_pop_result_fail.h"

void PanelPopResultFailBase::BuildFail(Node& root, bool hearts) {
  auto frame = kit::Dialog(root, {.title = "Continue?", .height = 980});
  m_Content = frame.content;
  TextTitle = Ref<Text>(*frame.title);
  CloseBtn = frame.close;
  Node& body = *frame.body;
  if (hearts)
    Heart1 = Ref<Node>(kit::Icon(body, "icons/heart", {.size = 200, .y = 260}).GetNode());
  else
    kit::Icon(body, "icons/clock", {.size = 200, .y = 260});
  Tip = Ref<Text>(kit::Label(body, "", {.y = 90, .box = {720, 120}}));
  m_Revive1Btn = kit::Button(body, "Revive1Btn",
                             {.label = "200", .style = kit::Style::Orange, .icon = "icons/coin", .y = -90});
  m_Revive1DiamondText = Ref<Text>(*m_Revive1Btn->GetNode().GetInChildren<Text>(true));
  m_VideoBtn = kit::Button(body, "VideoBtn",
                           {.label = "Free", .style = kit::Style::Blue, .icon = "icons/video", .y = -300});
}
