// The example of docs/adding-a-dialog.md, as it stands there: it builds, opens
// with its open-data and callbacks, and closes itself from its button.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/kit/kit.h"
#include "framework/ui/ui_base.h"
#include "framework/ui/ui_manager.h"

namespace {

// --- panel_pop_bonus.h ---
struct PanelPopBonusData : IUIData {
  int coins = 0;
};

class PanelPopBonus : public UIBase {
 public:
  Ref<ButtonTouchEffect> CloseBtn, Claim;
  Ref<Text> Amount;

  void Build(Node& root) override;

 protected:
  void OnInit(const IUIData* data) override;

 private:
  bool m_Wired = false;
};

// --- panel_pop_bonus_layout.cpp ---
void PanelPopBonus::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Bonus", .height = 900});
  m_Content = frame.content;  // what the show and hide presets animate
  CloseBtn = frame.close;
  Amount = Ref<Text>(kit::Label(*frame.body, "", {.y = 60}));
  Claim = kit::Button(*frame.body, "BtnClaim", {.label = "Claim", .style = kit::Style::Green, .y = -280});
}

// --- panel_pop_bonus.cpp ---
void PanelPopBonus::OnInit(const IUIData* data) {
  if (const auto* bonus = dynamic_cast<const PanelPopBonusData*>(data))
    Amount->SetText(std::to_string(bonus->coins));
  if (m_Wired) return;  // a reopened dialog is the same object
  m_Wired = true;
  CloseBtn->AddListener([this] { CloseSelf(); });
  Claim->AddListener([this] { CloseSelf(); });
}

TEST(AddingADialog, TheGuidesExampleOpensWithItsDataAndClosesItself) {
  Scene scene;
  Node& owner = scene.Create("Asker");
  bool closed = false;
  // --- opening it ---
  PanelPopBonusData data;
  data.coins = 50;
  PanelPopBonus& bonus = UIManager::Instance().ShowUI<PanelPopBonus>(
      data, {.onCloseed = Callback<>(owner, [&closed] { closed = true; })});

  EXPECT_EQ(bonus.Amount->GetText(), "50");
  for (int i = 0; i < 60; ++i) scene.Step();  // the pop-in has ended
  bonus.Claim->GetNode().Get<Button>()->Click();
  for (int i = 0; i < 60; ++i) scene.Step();  // the guarded click, then the hide preset
  EXPECT_TRUE(closed);
  EXPECT_EQ(UIManager::Instance().GetUI<PanelPopBonus>(), nullptr);
}

}  // namespace
