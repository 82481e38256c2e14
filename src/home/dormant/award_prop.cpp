/*
 * Builds one reward icon and runs its motion. SetData gives it a type, a picture and a count text;
 * the box then starts the float once the icon lands, stops it for the flight and ends with
 * PlayHiddenAni. The type is kept because the box picks the flight's target by it.
 */
#include "home/dormant/award_prop.h"

#include <string>

#include "engine/scene/build_scope.h"
#include "framework/media/assets_manager.h"
#include "framework/ui/kit/kit.h"

namespace {
constexpr float kSpinDegrees = 60.f;
constexpr float kSpinSeconds = 0.5f;
constexpr float kFloatHeight = 10.f;
constexpr float kFloatSeconds = 1.5f;
constexpr float kHideSeconds = 0.2f;
constexpr int kHour = 60, kDay = 1440;
}  // namespace

AwardProp& AwardProp::Build(Node& parent) {
  BuildScope scope;
  Node& node = kit::Place(parent, "AwardProp", 0, 0, {200, 200});
  auto& prop = node.Add<AwardProp>();
  // The picture, glow and count sit under Content, apart from the trail nodes, so fading its
  // canvas group leaves the trails alone.
  Node& content = kit::Place(node, "Content", 0, 0, {200, 200});
  prop._contentCanvasGroup = content.Add<::CanvasGroup>();
  prop.ImgLight = kit::Icon(content, "icons/star", {.size = 220});
  prop.ImgLight->SetAlpha(0.5f);
  prop.Img = kit::Icon(content, "icons/coin", {.size = 150});
  prop.TextCount =
      kit::Label(content, "", {.size = 48, .color = kit::look::kWhite, .outline = true, .y = -80});
  prop.RectParticleTrail = kit::Place(node, "Trail", 0, 0, {0, 0});
  prop.P_trail_end = kit::Place(node, "TrailEnd", 0, 0, {0, 0});
  return prop;
}

void AwardProp::OnCreate() {
  // Linear easing keeps the glow's speed even; any other ease would make it surge on every
  // half-second loop.
  tween::Rotate(ImgLight, {0, 0, kSpinDegrees}, kSpinSeconds).Relative().Ease(Ease::Linear).Loops(-1);
  P_trail_end->SetActive(false);
}

// Shows the largest unit that fits and drops the remainder: 59 gives "59m", 90 gives "1h", 1439
// gives "23h" and 2880 gives "2d".
std::string AwardProp::GetUnconsumeLifeTime(int minutes) {
  if (minutes < kHour) return std::to_string(minutes) + "m";
  if (minutes < kDay) return std::to_string(minutes / kHour) + "h";
  return std::to_string(minutes / kDay) + "d";
}

std::string AwardProp::CountText(PropType type, int count) {
  return type == PropType::LifePowerUnConsumeTime ? GetUnconsumeLifeTime(count) : std::to_string(count);
}

void AwardProp::ShowParticleTrail(bool show) {
  _showParticleTrail = show;
  RefreshParticleTrail();
}

void AwardProp::RefreshParticleTrail() { RectParticleTrail->SetActive(_showParticleTrail); }

void AwardProp::SetData(PropType type, int count) {
  _propType = type;
  _propCountStr = CountText(type, count);
  TextCount->GetNode().SetActive(true);
  TextCount->SetText(_propCountStr);
  Img->SetSprite(AssetsManager::Instance().GetPropSprite(type, false));
}

void AwardProp::PlayUpDownTween() {
  // Ends a running float first, so two tweens never pull on the same height. The icon then rises
  // 10 units in 1.5 s and sinks back in the same time.
  StopUpDownTween();
  float y = GetNode().localPosition.y;
  _upDownTween = tween::LocalMoveY(*this, y + kFloatHeight, kFloatSeconds).Loops(-1, tween::LoopType::Yoyo);
}

// Also called before any float has started, as PlayUpDownTween begins with it.
void AwardProp::StopUpDownTween() {
  _upDownTween.Pause();
  _upDownTween.Stop();
  _upDownTween = {};
}

void AwardProp::PlayHiddenAni() {
  // The node itself outlives the fade; the box destroys it in RecycleAll.
  tween::Fade(*_contentCanvasGroup, 0.f, kHideSeconds).From(1.f).OnComplete(*this, [this] {
    P_trail_end->SetActive(true);
  });
}
