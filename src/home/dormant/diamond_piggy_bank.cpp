#include "home/dormant/diamond_piggy_bank.h"

#include <charconv>
#include <cmath>

#include "aquarium/prototypes/panel_pop_fish_bank.h"
#include "engine/scene/build_scope.h"
#include "framework/core/event_manager.h"
#include "framework/media/audio_manager.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr int kFull = 50, kTake = 30;
constexpr float kRollSeconds = 0.6f;
constexpr glm::vec3 kPunch{0.2f, 0.2f, 0.f};
constexpr float kPunchSeconds = 1.f;
constexpr int kPunchVibrato = 4;
constexpr char kUpdateKey = 0;
}  // namespace

DiamondPiggyBank& DiamondPiggyBank::Build(Node& parent, float x, float y) {
  BuildScope scope;
  Node& node = kit::Place(parent, "DiamondPiggyBank", x, y, {260, 260});
  auto& bank = node.Add<DiamondPiggyBank>();
  bank.Content = node;
  bank.ImgStore = kit::Icon(node, "icons/coin_sack", {.size = 200, .y = 30});
  bank.ImgDraw = kit::Icon(node, "icons/coin_pile", {.size = 200, .y = 30});
  bank.ImgHint = kit::Icon(node, "kit/badge_dot", {.size = 50, .x = 90, .y = 110});
  bank.ImgDiamond = kit::Icon(node, "icons/coin", {.size = 56, .x = -60, .y = -95});
  bank.TextDiamond = kit::Label(
      node, "0",
      {.size = 44, .color = kit::look::kWhite, .outline = true, .x = 25, .y = -95, .box = {160, 0}});
  node.Add<Image>("kit/counter").SetAlpha(0.f);
  node.Add<Button>();
  bank.Btn = node.Add<ButtonTouchEffect>();
  return bank;
}

void DiamondPiggyBank::OnCreate() {
  Btn->AddListener([this] { OnBtnFishBankClick(); });
}

void DiamondPiggyBank::OnEnable() {
  if (_listening) return;
  _listening = true;
  EventManager::Instance().RegisterEvent("UpdateFishBank", this, &kUpdateKey, [this](const EventInfo& e) {
    const auto* update = e.Get<GEvent_UpdateFishBank>();
    RefreshDiamondUI(update && update->UseAni);
  });
  RefreshDiamondUI(false);
}

void DiamondPiggyBank::OnDestroy() {
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveAll(this);
}

void DiamondPiggyBank::OnBtnFishBankClick() {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click);
  PanelPopFishBank::Open();
}

void DiamondPiggyBank::ShowBalance(int b) { TextDiamond->SetText(b == kFull ? "Full" : std::to_string(b)); }

void DiamondPiggyBank::RefreshDiamondUI(bool useAni) {
  const int b = Balance();
  _roll.Stop();
  if (!useAni) {
    ShowBalance(b);
  } else {
    if (TextDiamond->GetText() == "Full") TextDiamond->SetText(std::to_string(kFull));
    int from = 0;
    const std::string& shown = TextDiamond->GetText();
    std::from_chars(shown.data(), shown.data() + shown.size(), from);
    _roll = tween::Counter(*this, static_cast<float>(from), static_cast<float>(b), kRollSeconds,
                           [this](float v) { TextDiamond->SetText(std::to_string(static_cast<int>(v))); });
    tween::Kill(ImgDiamond->GetNode());
    tween::Punch(*ImgDiamond, tween::Property::Scale, kPunch, kPunchSeconds, kPunchVibrato, 1.f)
        .Ease(Ease::OutQuad)
        .OnComplete(*this, [this, b] {
          ImgDiamond->GetNode().localScale = glm::vec3(1.f);
          if (b == kFull) TextDiamond->SetText("Full");
        });
  }
  bool take = b >= kTake;
  ImgStore->GetNode().SetActive(!take);
  ImgDraw->GetNode().SetActive(take);
  ImgHint->GetNode().SetActive(take);
}
