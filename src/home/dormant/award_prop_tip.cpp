/*
 * Builds a small still reward icon and fills it with a prop's picture and count, borrowing the
 * count's wording from AwardProp so that both kinds of icon agree.
 */
#include "home/dormant/award_prop_tip.h"

#include "engine/scene/build_scope.h"
#include "framework/media/assets_manager.h"
#include "framework/ui/kit/kit.h"
#include "home/dormant/award_prop.h"

namespace {
constexpr float kTipSize = 120.f;
constexpr float kIconSize = 90.f;
constexpr float kCountSize = 36.f;
constexpr float kCountY = -50.f;
}  // namespace

AwardPropTip& AwardPropTip::Build(Node& parent) {
  BuildScope scope;
  Node& node = kit::Place(parent, "AwardPropTip", 0, 0, {kTipSize, kTipSize});
  auto& tip = node.Add<AwardPropTip>();
  tip.Img = kit::Icon(node, "icons/coin", {.size = kIconSize});
  tip.TextCount =
      kit::Label(node, "", {.size = kCountSize, .color = kit::look::kWhite, .outline = true, .y = kCountY});
  return tip;
}

std::string AwardPropTip::GetUnconsumeLifeTime(int minutes) {
  return AwardProp::GetUnconsumeLifeTime(minutes);
}

void AwardPropTip::SetData(PropType type, int count) {
  _propType = type;
  _propCountStr = AwardProp::CountText(type, count);
  TextCount->GetNode().SetActive(true);
  // Five of a prop read "x5"; 90 minutes of unlimited lives read "x1h".
  TextCount->SetText("x" + _propCountStr);
  Img->SetSprite(AssetsManager::Instance().GetPropSprite(type, false));
  // Must follow SetSprite, since the size comes from the new picture and replaces the one set in
  // Build.
  Img->SetNativeSize();
}
