#include "aquarium/prototypes/panel_pop_fish_bank.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr float kBarWidth = 600.f;
}

void PanelPopFishBank::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Fish Bank", .height = 1100});
  m_Content = frame.content;
  BtnClose = frame.close;
  Node& bank = kit::Place(*frame.body, "RectBank", 0, 0, {800.f, 900.f});
  RectBank = bank;
  Node& glitter = kit::Place(bank, "p_glitter_bank_Variant", 0, 200, {340.f, 340.f});
  glitter.Add<Image>("icons/star").SetAlpha(0.6f);
  p_glitter_bank_Variant = glitter;
  ImgFishBank = kit::Icon(bank, "icons/coin_sack", {.size = 300, .y = 200});
  TextDiamond = kit::Label(bank, "0", {.size = 72, .y = 10});
  kit::Label(bank, "Collect coins as you play.\nFrom 30 coins the bank opens.",
             {.y = -100, .box = {760, 120}});
  ProgressFill = kit::Bar(bank, "ProgressDiamond", {.width = kBarWidth, .y = -220}).fill;
  ProgressDiamond = ProgressFill->GetNode();
  BtnPay = kit::Button(bank, "BtnPay", {.label = "$ 0", .y = -360});
  TextBuy = *BtnPay->GetNode().GetInChildren<Text>();
  BtnHelp = kit::Button(bank, "BtnHelp",
                        {.label = "?", .style = kit::Style::Blue, .x = 320, .y = 360, .size = {130, 130}});
  Node& help = kit::Place(*frame.body, "RectHelp", 0, 0, {800.f, 900.f});
  RectHelp = help;
  kit::Inset(help, "Page", {.size = {780.f, 860.f}});
  kit::Label(help, "Coins won in levels fill the bank.\nOpen it to keep them all.",
             {.y = 150, .box = {700, 300}});
  BtnOk = kit::Button(help, "BtnOk", {.label = "OK", .y = -300});
  Node& background = kit::Place(root, "Btn", 0, -900, {1080.f, 100.f});
  background.Add<Image>().SetAlpha(0.f);
  Btn = background.Add<ButtonTouchEffect>();
}
