/*
 * Shows the bank's balance, switches between the store and draw pictures, and opens the bank's
 * dialog on a tap. RefreshDiamondUI draws from _fishBakData, either at once or by rolling the
 * number while the coin punches. The update event carries only the choice of animation, so the
 * record must be changed before it is raised.
 */
#include "home/dormant/diamond_piggy_bank.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "framework/core/event_manager.h"
#include "framework/ui/ui_manager.h"

namespace {
constexpr int kFull = 50;
constexpr int kTakeFrom = 30;
constexpr float kRollSeconds = 0.6f;
constexpr glm::vec3 kPunch{0.2f, 0.2f, 0.2f};
constexpr float kPunchSeconds = 1.f;
constexpr int kPunchVibrato = 4;
}  // namespace

void DiamondPiggyBank::InitEvent() {
  Btn->AddListener([this] { OnBtnFishBankClick(); });
}

void DiamondPiggyBank::OnEnable() {
  // Enabling the node again must not register a second handler; the registration lasts until
  // OnDestroy.
  if (m_Listening) return;
  m_Listening = true;
  EventManager::Instance().RegisterEvent(events::UpdateFishBank, this, nullptr, [this](const EventInfo& e) {
    const GEvent_UpdateFishBank* update = e.Get<GEvent_UpdateFishBank>();
    RefreshDiamondUI(update && update->UseAni);
  });
  RefreshDiamondUI(false);
}

void DiamondPiggyBank::OnDestroy() {
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
}

void DiamondPiggyBank::OnBtnFishBankClick() {
  PanelPopFishBankData data;
  data.bank = _fishBakData;
  data.product30 = product30;
  data.product50 = product50;
  UIManager::Instance().ShowUI<PanelPopFishBank>(data);
}

void DiamondPiggyBank::RefreshDiamondUI(bool useAni) {
  int b = _fishBakData.Diamond;
  // At 29 the store picture shows; from 30 on, the draw picture and the hint do.
  bool take = b >= kTakeFrom;
  ImgStore->GetNode().SetActive(!take);
  ImgDraw->GetNode().SetActive(take);
  ImgHint->GetNode().SetActive(take);
  if (!useAni) {
    TextDiamond->SetText(b == kFull ? "Full" : std::to_string(b));
    return;
  }
  // atoi turns "Full" into 0, so without this a roll down from a full bank would start at 0
  // instead of 50.
  if (TextDiamond->GetText() == "Full") TextDiamond->SetText(std::to_string(kFull));
  int from = std::atoi(TextDiamond->GetText().c_str());
  tween::Counter(*this, static_cast<float>(from), static_cast<float>(b), kRollSeconds,
                 [this](float v) { TextDiamond->SetText(std::to_string(static_cast<int>(v))); });
  tween::Punch(*ImgDiamond, tween::Property::Scale, kPunch, kPunchSeconds, kPunchVibrato, 1.f)
      .Ease(Ease::OutQuad)
      .OnComplete(*this, [this, b] {
        ImgDiamond->GetNode().localScale = glm::vec3(1.f);
        // The roll writes plain numbers, so the word is put back at the end, judged by the balance
        // captured when the animation began.
        if (b == kFull) TextDiamond->SetText("Full");
      });
}
