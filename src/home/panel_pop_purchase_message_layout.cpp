#include "framework/ui/kit/kit.h"
#include "home/panel_pop_purchase_message.h"

void PanelPopPurchaseMessage::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Shop", .height = 820, .close = false});
  m_Content = frame.content;
  TextTitle = *frame.title;
  ImgProduct = kit::Icon(*frame.body, "icons/shop", {.size = 240, .y = 150});
  Node& success = kit::Place(*frame.body, "SuccessObj", 0, 0, {0, 0});
  TextSuccessTitle = kit::Label(success, "Completed!", {.size = 64, .y = -40, .box = {720, 90}});
  BtnSuccessContinue = kit::Button(success, "BtnSuccessContinue", {.label = "Continue", .y = -230});
  SuccessObj = success;
  Node& fail = kit::Place(*frame.body, "FailObj", 0, 0, {0, 0});
  TextFailTitle = kit::Label(fail, "Purchase Failed", {.size = 64, .y = -20, .box = {720, 90}});
  FailText = kit::Label(fail, "Your account has not been debited", {.y = -100, .box = {720, 70}});
  BtnFailContinue = kit::Button(fail, "BtnFailContinue", {.label = "Continue", .y = -250});
  FailObj = fail;
}
