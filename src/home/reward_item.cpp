/*
 * Fills a reward widget from one row and fades its amount on request.
 */
#include "home/reward_item.h"

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "framework/core/util_numbers.h"
#include "home/prop_icon.h"

void RewardItem::Refresh(const RewardData& row, bool haveFx) {
  IconImg->SetSprite(PropIconKey(row.TypeId, true));
  // Must follow SetSprite, because the native size is that of the sprite just set.
  IconImg->SetNativeSize();
  numTxt->SetText(fmt::format("x{0}", Dorvane::Util::GroupDigits(row.Num)));
  if (fx->ActiveSelf() != haveFx) fx->SetActive(haveFx);
  isProp = row.IsPropReward();
  isheart = row.IsHeartReward();
}

void RewardItem::DOFadeTxt(float seconds) { tween::Fade(*numTxt, 0.f, seconds).Ease(Ease::Linear); }
