/*
 * Runs the award box as a timeline of delayed calls. OnShow draws up the reward list, starts the
 * chest clips, and schedules first the icons and then the claim button; the claim flies the icons
 * to their targets while the grant runs on its own timer. _awardPropDic ties the stages together,
 * as the icons are built from it and the grant reads it again. The icons are only pictures:
 * destroying one takes nothing off the grant.
 */
#include "home/dormant/award_box_open.h"

#include "engine/core/random.h"
#include "framework/core/analytics_hook.h"
#include "framework/core/event_manager.h"
#include "framework/data/level_manager.h"
#include "framework/media/audio_manager.h"

namespace {
constexpr int kBoxCoins = 2;
constexpr int kUnlimitedMinutes = 60;
constexpr int kStarsForLives = 4;
// These follow the clip lengths set in Build: the opening starts when the 0.367 s entrance ends,
// and the loop 2 s later, when the opening clip ends. Change a clip's length and its delay has to
// move too.
constexpr float kOpenDelay = 0.367f, kLoopDelay = 2.367f, kLoopSpeed = 1.5f;
// The icons leave one second after the chest starts to open. With two of them the last settles at
// 1.367 + 0.2 + 0.8 + 0.4 = 2.767 s, just before the claim is enabled at 3 s.
constexpr float kPropsDelay = 1.367f, kClaimableDelay = 3.f;
constexpr float kPropGap = 0.2f, kPopSeconds = 0.6f, kArcSeconds = 0.8f;
constexpr float kShakeSeconds = 0.4f, kShakeStrength = 0.2f;
constexpr int kShakeVibrato = 2;
constexpr float kMaskFade = 0.2f, kFlySeconds = 1.f, kFlyScale = 0.4f, kHideAt = 0.8f;
constexpr float kGrantDelay = 0.6f, kEventDelay = 1.2f;
constexpr float kNearShare = 0.75f, kFarShare = 0.45f;

// Tests the enum's numbers, so adding or renumbering a PropType around 10 to 13 changes what
// counts as a life.
bool IsLife(PropType t) { return static_cast<int>(t) >= 10 && static_cast<int>(t) <= 13; }
}  // namespace

void AwardBoxOpen::OnShow() {
  // Must run before InitAwardData, which decides the rewards from the star count stored here.
  InitUI();
  InitEvent();
  InitAwardData();
  SetButtons(false);
  PlayOpenAwardBoxAni();
  Invoke(kPropsDelay, [this] { OnCreateAwardProp(); });
  Invoke(kClaimableDelay, [this] {
    ShowBtnClaimAnim();
    SetButtons(true);
  });
}

void AwardBoxOpen::InitUI() {
  TextClaim->SetText("Claim");
  // The button stays at zero size until ShowBtnClaimAnim scales it up.
  BtnClaim->GetNode().localScale = glm::vec3(0.f);
  _playerData = &LevelManager::Instance().GetPlayerData();
  _receivedAwardStar = _playerData->ReceivedAwardStar;
  _propCount = 0;
}

void AwardBoxOpen::InitEvent() {
  // Listeners add up, so a second show without this test would call the claim twice per click.
  if (_wired) return;
  _wired = true;
  _btn->AddListener([this] { OnBtnClaimClick(); });
  BtnClaim->AddListener([this] { OnBtnClaimClick(); });
}

void AwardBoxOpen::InitAwardData() {
  _awardPropDic.clear();
  // The draw decides nothing: the box always holds the same coins.
  Random::Shared().Range(1, 4);
  _awardPropDic.emplace_back(PropType::Diamond, kBoxCoins);
  // The limit is inclusive: at 4 received stars the box still adds the 60 minutes of lives, at 5
  // it holds the coins alone.
  if (_receivedAwardStar <= kStarsForLives)
    _awardPropDic.emplace_back(PropType::LifePowerUnConsumeTime, kUnlimitedMinutes);
  _propCount = static_cast<int>(_awardPropDic.size());
}

void AwardBoxOpen::SetButtons(bool enabled) {
  _btn->SetEnable(enabled);
  BtnClaim->SetEnable(enabled);
}

void AwardBoxOpen::PlayOpenAwardBoxAni() {
  // The loop stage of an earlier show leaves the player at 1.5 speed, so it is set back before the
  // entrance.
  m_Chest->SetSpeed(1.f);
  m_Chest->Play(_enterAniName);
  Invoke(kOpenDelay, [this] { m_Chest->Play(_openAniName); });
  Invoke(kLoopDelay, [this] {
    m_Chest->SetSpeed(kLoopSpeed);
    m_Chest->Play(_loopAniName);
  });
}

glm::vec3 AwardBoxOpen::GetAwardPropArcPos(int i) {
  return ArcPos(i, _propCount, Random::Shared().Range(-10, 10));
}

// Fans the icons out from the middle, each pair further out and one step lower. For n = 3 the step
// is 200 / 4 = 50, giving (0, 200), (-400, 150) and (400, 150). An even n has no middle icon: n =
// 2 gives (-200, 200) and (200, 200). `n` must be at least 1, since it is a divisor.
glm::vec3 AwardBoxOpen::ArcPos(int i, int n, int jitter) {
  int step = 0, k = 0, x = 0;
  if (n % 2 == 1) {
    step = _arcMaxHeight / (n + 1);
    k = (i + 1) / 2;
    x = i == 0 ? 0 : (i % 2 == 1 ? -_arcOffsetW * k : _arcOffsetW * k);
  } else {
    step = _arcMaxHeight / n;
    k = i / 2;
    x = i % 2 == 1 ? _arcOffsetW * ((i - 1) / 2) + _arcOffsetW / 2 : -_arcOffsetW * k - _arcOffsetW / 2;
  }
  int y = _arcMaxHeight - step * k + jitter;
  return {static_cast<float>(x), static_cast<float>(y), 0.f};
}

void AwardBoxOpen::OnCreateAwardProp() {
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::get_reward_from_box);
  // Usable as a start inside RectProps because Build hangs both from the root, with RectProps at
  // 0, 0.
  glm::vec3 chest = m_Chest->GetNode().localPosition;
  for (int i = 0; i < static_cast<int>(_awardPropDic.size()); ++i) {
    auto [type, count] = _awardPropDic[i];
    AwardProp& prop = AwardProp::Build(*RectProps);
    prop.GetNode().localPosition = chest;
    prop.GetNode().localScale = glm::vec3(0.f);
    prop.SetData(type, count);
    _awardProps.emplace_back(prop);
    glm::vec3 a = GetAwardPropArcPos(i);
    auto seq = tween::NewSequence();
    seq.AppendInterval(static_cast<float>(i) * kPropGap);
    seq.Append(tween::Scale(prop, 1.f, kPopSeconds).Ease(Ease::OutQuart));
    seq.Join(tween::Path(prop, {chest, {a.x / 2, a.y / 2, 0}, a}, kArcSeconds, tween::PathType::CatmullRom)
                 .Ease(Ease::OutQuart));
    seq.Append(
        tween::Shake(prop, tween::Property::Scale, glm::vec3(kShakeStrength), kShakeSeconds, kShakeVibrato));
    // Floating waits for the landing because PlayUpDownTween takes the icon's height at that
    // moment as its base. The Ref covers an icon destroyed before its sequence ends.
    seq.OnComplete(prop, [p = Ref<AwardProp>(prop)] {
      if (p) p->PlayUpDownTween();
    });
  }
}

void AwardBoxOpen::OnBtnClaimClick() {
  // The mask and the button both lead here, so the flag lets only the first click start the flight
  // and the grant.
  if (_claming) return;
  _claming = true;
  AudioManager::Instance().PlaySound(SoundConfig::SoundEffect::click);
  AnalyticsHook::Send("ClickAwardStarGiftClaimBtn");
  tween::Fade(*DialogMask, 0.f, kMaskFade);
  m_Chest->GetNode().SetActive(false);
  BtnClaim->GetNode().SetActive(false);
  OnPlayClaimAni();
  Invoke(kGrantDelay, [this] { OnClaimAwardProps(); });
  // At 1.2 s this comes after both the grant at 0.6 s and the end of the flight at 1 s.
  Invoke(kEventDelay, [] { EventManager::Instance().TriggerEvent(events::MainSceneUpdateGameProp); });
}

void AwardBoxOpen::OnPlayClaimAni() {
  for (auto& ref : _awardProps) {
    if (!ref) continue;
    AwardProp& prop = *ref;
    // The float also moves the icon, so it has to stop before the flight takes over the position.
    prop.StopUpDownTween();
    PropType type = prop.GetPropType();
    bool near = IsLife(type) || type == PropType::Diamond || type == PropType::Coin;
    Node& target = *(IsLife(type)                ? RectClaimLife
                     : type == PropType::Diamond ? RectClaimDiamond
                     : type == PropType::Coin    ? RectClaimCoin
                                                 : RectClaimProps);
    Node& node = prop.GetNode();
    glm::vec3 s = node.localPosition;
    // The target may hang from another parent, so its position is brought into the space the
    // icon's path uses.
    glm::vec3 e = node.Parent()->WorldToLocal(target.WorldPosition());
    float mx = near ? kNearShare : kFarShare, my = near ? kFarShare : kNearShare;
    // The middle point lies off the straight line, which bends the flight. From (0, 0) to (400,
    // 800) a life, diamond or coin passes (300, 360), going sideways first; other props pass (180,
    // 600), going up or down first.
    glm::vec3 m{s.x + mx * (e.x - s.x), s.y + my * (e.y - s.y), 0.f};
    auto seq = tween::NewSequence();
    seq.Append(tween::Path(prop, {s, m, e}, kFlySeconds, tween::PathType::CatmullRom).Ease(Ease::InOutQuad));
    seq.Join(tween::Scale(prop, kFlyScale, kFlySeconds).Ease(Ease::InOutQuad));
    // The fade lasts 0.2 s, so starting it at 0.8 s makes the icon vanish just as the 1 s flight
    // ends.
    seq.InsertCallback(kHideAt, prop, [&prop] { prop.PlayHiddenAni(); });
  }
}

void AwardBoxOpen::OnClaimAwardProps() {
  for (auto [type, count] : _awardPropDic) {
    AddAwardProp(type, count);
    AnalyticsHook::Send("GetAward", {{ToName(type), count}});
  }
  LevelManager::Instance().GetPlayerData().UpdateSelf();
}

void AwardBoxOpen::AddAwardProp(PropType type, int count) {
  constexpr LevelManager::RewardSource kStarBox{ResourceType::eReward, ResourceCart::StarBox};
  LevelManager::Instance().GrantReward(type, count, kStarBox, kStarBox, true);
}

void AwardBoxOpen::ShowBtnClaimAnim() {
  auto seq = tween::NewSequence();
  seq.Append(tween::Scale(BtnClaim, 1.2f, 0.2f));
  seq.Append(tween::Scale(BtnClaim, 1.f, 0.1f));
}

// Skips icons that are already gone. The reward list is left as it is, so AwardProps() still
// reports it.
void AwardBoxOpen::RecycleAll() {
  for (auto& prop : _awardProps)
    if (prop) prop->GetNode().Destroy();
  _awardProps.clear();
}
