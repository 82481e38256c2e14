#include "aquarium/prototypes/panel_pop_fish_bank.h"
#include "framework/ui/kit/kit.h"

void PanelPopFishBank::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Fish Bank", .height = 1100});
  m_Content = frame.content;
  BtnClose = frame.close;
  Node& body = *frame.body;
  Node& backdrop = *root.Find("Backdrop");
  backdrop.GetOrAdd<Button>();
  Btn = backdrop.GetOrAdd<ButtonTouchEffect>();
  BtnHelp = kit::Button(body, "BtnHelp",
                        {.label = "?", .style = kit::Style::Blue, .x = 330, .y = 420, .size = {100, 100}});

  Node& bank = kit::Place(body, "RectBank", 0, 0, {900, 900});
  RectBank = bank;
  kit::Label(bank, "Coins from your levels fill the bank.", {.y = 300, .box = {760, 70}});
  ImgFishBank = kit::Icon(bank, "icons/coin_sack", {.size = 300, .y = 80});
  Node& glitter = kit::Place(bank, "p_glitter_bank_Variant", 0, 80, {0, 0});
  kit::Icon(glitter, "icons/star", {.size = 90, .x = 130, .y = 120});
  kit::Icon(glitter, "icons/star", {.size = 60, .x = -140, .y = 90});
  p_glitter_bank_Variant = glitter;
  TextDiamond = kit::Label(bank, "0", {.size = 72, .outline = true, .y = -120});
  auto bar = kit::Bar(bank, "ProgressDiamond", {.width = 600, .y = -200});
  ProgressDiamond = bar.fill;
  BtnPay = kit::Button(bank, "BtnPay", {.label = "$ 0", .y = -360});
  TextBuy = BtnPay->GetNode().GetInChildren<Text>(true);

  Node& help = kit::Place(body, "RectHelp", 0, 0, {860, 860});
  RectHelp = help;
  kit::Inset(help, "Face", {.size = {860, 760}});
  kit::Label(help, "From 30 coins you can take the bank home.\nAt 50 it is full.",
             {.y = 120, .box = {760, 300}});
  BtnOk = kit::Button(help, "BtnOk", {.label = "OK", .y = -250});
}
