/*
 * Lays out the dialog's two pages in one frame and hands their nodes, images, labels and buttons
 * to the panel's fields. The bank page and the help page have the same place and size, and OnInit
 * decides which one is seen. Build attaches no listeners and puts in placeholder values that the
 * drawing methods replace.
 */
#include "aquarium/prototypes/panel_pop_fish_bank.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr float kBarWidth = 600.f;
constexpr float kHeadingSize = 52.f;
}  // namespace

void PanelPopFishBank::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Fish Bank", .height = 1100});
  m_Content = frame.content;
  BtnClose = frame.close;
  TextTitle = frame.title;
  Node& bank = kit::Place(*frame.body, "RectBank", 0, 0, {800.f, 900.f});
  RectBank = bank;
  Node& glitter = kit::Place(bank, "p_glitter_bank_Variant", 0, 250, {440.f, 440.f});
  glitter.Add<Image>("icons/star").SetAlpha(0.6f);
  p_glitter_bank_Variant = glitter;
  // Starts with the closed picture; OnDrawBankUI picks the one for the balance, as it does for the
  // "0" and "$ 0" below.
  ImgFishBank = kit::Icon(bank, SprFishBankClose, {.size = 400, .y = 250});
  TextBank = kit::Label(bank, "In the bank", {.y = 70});
  TextDiamond = kit::Label(bank, "0", {.size = 72, .y = 10});
  TextCollect = kit::Label(bank, "Collect coins", {.size = kHeadingSize, .y = -80});
  TextCollectInfo = kit::Label(bank, "Coins fill the bank. From 30 it opens.", {.y = -150, .box = {720, 0}});
  ProgressFill = kit::Bar(bank, "ProgressDiamond", {.width = kBarWidth, .y = -245}).fill;
  // This is the node of the bar's fill, not of the whole bar.
  ProgressDiamond = ProgressFill->GetNode();
  BtnPay = kit::Button(bank, "BtnPay", {.label = "$ 0", .y = -360});
  // The label sits inside the button, so it is looked up there and must exist.
  TextBuy = *BtnPay->GetNode().GetInChildren<Text>();
  BtnHelp = kit::Button(bank, "BtnHelp",
                        {.label = "?", .style = kit::Style::Blue, .x = 320, .y = 380, .size = {130, 130}});
  Node& help = kit::Place(*frame.body, "RectHelp", 0, 0, {800.f, 900.f});
  RectHelp = help;
  kit::Inset(help, "Page", {.size = {780.f, 860.f}});
  TextNormal = kit::Label(help, "From 30 coins you can open the bank and keep every coin in it.",
                          {.y = 210, .box = {680, 200}});
  TextHard = kit::Label(help, "At 50 coins it is full: coins that come after that are lost.",
                        {.y = 0, .box = {680, 200}});
  BtnOk = kit::Button(help, "BtnOk", {.label = "OK", .y = -300});
  TextOk = *BtnOk->GetNode().GetInChildren<Text>();
  // An invisible strip under the root, not the frame's body, that closes the dialog like the close
  // button.
  Node& background = kit::Place(root, "Btn", 0, -900, {1080.f, 100.f});
  background.Add<Image>().SetAlpha(0.f);
  Btn = background.Add<ButtonTouchEffect>();
}
