#include "framework/ui/kit/kit.h"
#include "home/panel_pop_purchase_message.h"

void PanelPopPurchaseMessage::Build(Node& root) {
  // The ribbon is the outcome's one title; each group brings its own words
  // and button below the product.
  auto frame = kit::Dialog(root, {.title = "Completed!", .height = 820, .close = false});
  m_Content = frame.content;
  TextSuccessTitle = *frame.title;
  TextFailTitle = *frame.title;
  ImgProduct = kit::Icon(*frame.body, "icons/shop", {.size = 240, .y = 110});
  Node& success = kit::Place(*frame.body, "SuccessObj", 0, 0, {0, 0});
  BtnSuccessContinue = kit::Button(success, "BtnSuccessContinue", {.label = "Continue", .y = -230});
  SuccessObj = success;
  Node& fail = kit::Place(*frame.body, "FailObj", 0, 0, {0, 0});
  FailText = kit::Label(fail, "Your account has not been debited", {.y = -100, .box = {720, 70}});
  BtnFailContinue = kit::Button(fail, "BtnFailContinue", {.label = "Continue", .y = -250});
  FailObj = fail;
}
