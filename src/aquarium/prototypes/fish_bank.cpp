/*
 * Takes coins into the bank and shows the result. AddDiamond creates the coins and staggers their
 * launches, FlyOne carries each along an arc, and Land raises the balance, then squashes the icon.
 * The callbacks of that press send a coin away if the bank is full and refresh the text. The
 * balance is counted on landing, not on launch, so coins in the air aren't part of it yet.
 */
#include "aquarium/prototypes/fish_bank.h"

#include <algorithm>

#include "framework/core/util_geometry.h"

namespace {
constexpr float kCoinGap = 0.25f;
constexpr float kGrowScale = 2.f, kGrowSeconds = 0.2f, kShrinkSeconds = 0.4f, kFlySeconds = 0.6f;
constexpr float kFlyHeight = 3.5f, kOffHeight = 3.f, kOffSeconds = 0.8f;
constexpr float kShowSeconds = 0.25f, kHideSeconds = 0.3f;
constexpr float kPressSeconds = 0.2f, kReleaseSeconds = 0.1f;
constexpr glm::vec3 kSquash{1.2f, 0.9f, 1.f};
}  // namespace

void FishBank::OnEnable() {
  // Enabling again must not hide a shown widget or shrink a bubble that has already popped.
  if (_enabledOnce) return;
  _enabledOnce = true;
  CanvasGroup->alpha = 0.f;
  Bubble->localScale = glm::vec3(0.f);
  DiamondText->SetText(std::to_string(_oldDiamond));
  UpdateFishBankIcon();
}

void FishBank::UpdateFishBankIcon() { Icon->SetSprite(DiamondTake() ? FishBankTakeSprite : FishBankSprite); }

void FishBank::AddDiamond(int count, glm::vec3 world) {
  auto seq = tween::NewSequence();
  for (int i = 0; i < count; ++i) {
    Node& coin = FlyDiamond(GetNode());
    coin.SetWorldPosition(world);
    // Coins are made at once but wait hidden for their turn: three of them launch at 0, 0.25 and
    // 0.5 seconds.
    coin.SetActive(false);
    seq.InsertCallback(static_cast<float>(i) * kCoinGap, coin, [this, &coin, world] { FlyOne(coin, world); });
  }
  // The timeline lasts until the last coin's turn.
  seq.AppendInterval(static_cast<float>(count) * kCoinGap);
}

void FishBank::FlyOne(Node& coin, glm::vec3 start) {
  coin.SetActive(true);
  auto grow = tween::NewSequence();
  // Growing for 0.2 and shrinking for 0.4 seconds fills the 0.6 of the flight, so the coin arrives
  // at its normal size.
  grow.Append(tween::Scale(coin, kGrowScale, kGrowSeconds));
  grow.Append(tween::Scale(coin, 1.f, kShrinkSeconds));
  grow.Ease(Ease::InSine);
  Ref<Node> point = Point;
  tween::Counter(
      coin, 0.f, 1.f, kFlySeconds,
      [&coin, start, point](float t) {
        if (point)
          coin.SetWorldPosition(Dorvane::Util::Parabola(start, point->WorldPosition(), kFlyHeight, t));
      })
      .Ease(Ease::InSine)
      .OnComplete(*this, [this, &coin] { Land(coin); });
}

void FishBank::Land(Node& coin) {
  ++_oldDiamond;
  coin.SetActive(false);
  UpdateFishBankIcon();
  Ref<Node> ref = coin;
  PlayPressAnim(
      [this, ref] {
        // The count has already gone up here, so the coin that brings it from 49 to 50 flies off
        // too.
        if (DiamondFull() && ref) FlyOff(*ref);
      },
      [this] { AddDiamondText(); });
}

void FishBank::FlyOff(Node& coin) {
  // Land hid the coin, so it has to be shown again before its second flight.
  coin.SetActive(true);
  coin.localScale = glm::vec3(1.f);
  tween::Scale(coin, kGrowScale, kOffSeconds);
  Ref<Node> out = OutPoint;
  tween::Counter(coin, 0.f, 1.f, kOffSeconds, [&coin, out](float t) {
    if (out)
      coin.SetWorldPosition(
          Dorvane::Util::Parabola(coin.WorldPosition(), out->WorldPosition(), kOffHeight, t));
  }).OnComplete(coin, [&coin] { coin.SetActive(false); });
}

void FishBank::PlayPressAnim(std::function<void()> down, std::function<void()> up) {
  Node& icon = *IconRectTransform;
  // A press takes 0.3 seconds and coins start 0.25 apart, so a landing can meet the icon still
  // moving.
  tween::Kill(icon);
  auto seq = tween::NewSequence();
  seq.Append(tween::Scale(icon, kSquash, kPressSeconds));
  seq.AppendCallback(*this, [down] {
    if (down) down();
  });
  seq.Append(tween::Scale(icon, 1.f, kReleaseSeconds));
  seq.AppendCallback(*this, [up] {
    if (up) up();
  });
}

void FishBank::Show() {
  tween::Fade(*CanvasGroup, 1.f, kShowSeconds).OnComplete(*this, [this] { ShowBubble(); });
}

void FishBank::ShowBubble() {
  // Hide leaves this flag set, so the bubble pops up once per widget, however often Show runs.
  if (_bubbleShow) return;
  _bubbleShow = true;
  auto seq = tween::NewSequence();
  seq.Append(tween::Scale(Bubble, 1.2f, 0.2f));
  seq.Append(tween::Scale(Bubble, 1.f, 0.1f));
}

void FishBank::Hide() { tween::Fade(*CanvasGroup, 0.f, kHideSeconds); }

// The balance itself may pass 50; the text stops there, so 53 reads as "50".
void FishBank::AddDiamondText() { DiamondText->SetText(std::to_string(std::min(_oldDiamond, kFull))); }
