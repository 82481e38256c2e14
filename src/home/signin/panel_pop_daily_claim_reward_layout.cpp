/*
 * Builds the widgets that the claim dialog animates: a reward icon with its two count labels, and
 * the dialog body with chest, holder row, fly layer and buttons. The parts are stored in the
 * public Refs that the dialog's logic uses later, so Build has to run before OnInit.
 */
#include "framework/ui/kit/kit.h"
#include "home/signin/gift_box.h"
#include "home/signin/panel_pop_daily_claim_reward.h"

namespace {
constexpr float kIconSize = 170.f;
constexpr float kCountY = -100.f;
constexpr float kBoxY = 330.f;
constexpr float kBoxSize = 300.f;
constexpr float kRewardsY = -40.f;
constexpr float kButtonsY = -420.f;
constexpr float kButtonX = 200.f;
constexpr glm::vec2 kButtonSize{340.f, 150.f};
}  // namespace

DailyRewardItem& DailyRewardItem::Build(Node& parent) {
  Node& node = kit::Place(parent, "DailyRewardItem", 0, 0, {kIconSize, kIconSize});
  auto& item = node.Add<DailyRewardItem>();
  item.m_Icon = kit::Icon(node, "icons/prop_2_big", {.size = kIconSize});
  kit::LabelOptions count{
      .size = 60, .color = kit::look::kWhite, .outline = true, .y = kCountY, .box = {260, 80}};
  item.m_NoneText = kit::Label(node, "x0", count);
  // Both labels sit in the same spot and differ only in colour; ShowText activates one of them and
  // hides the other.
  count.color = kit::look::kGold;
  item.m_DoubleText = kit::Label(node, "x0", count);
  Node& sparkle = kit::Place(node, "PSAni", 0, 0, {kIconSize, kIconSize});
  kit::Icon(sparkle, "icons/star_rays", {.size = kIconSize * 1.4f});
  sparkle.SetAsFirstSibling();
  sparkle.SetActive(false);
  item.m_PSAni = sparkle;
  return item;
}

void PanelPopDailyClaimReward::Build(Node& root) {
  // No frame: the box and its rewards stand on the dimmed screen.
  auto frame = kit::Dialog(root, {.title = "Your gift", .height = 1100, .close = false});
  m_Content = frame.content;
  m_TitleText = frame.title;
  m_MaskBg = frame.body->Get<Image>();
  m_BoxSkeletonAni = gift_box::Build(*frame.body, gift_box::Kind::Chest, kBoxSize, {0.f, kBoxY});
  // Same height as the box, 330, so the icons grow out of the chest.
  m_ShowPropsPosRect = kit::Place(*frame.body, "ShowPropsPos", 0, kBoxY, {10, 10});
  m_PosParent = kit::Row(*frame.body, "PosParent", {.y = kRewardsY, .spacing = 30});
  // The icons live outside the row: only empty holders are laid out there, and the icons are free
  // to move by world position.
  m_FlyItemParent = kit::Place(*frame.body, "FlyItems", 0, 0, {10, 10});
  // With centres 400 apart and a width of 340, the two buttons leave 60 units between them.
  m_ClaimBtn = kit::Button(*frame.body, "ClaimBtn",
                           {.label = "Claim", .x = -kButtonX, .y = kButtonsY, .size = kButtonSize});
  m_VideoClaimBtn = kit::Button(*frame.body, "VideoClaimBtn",
                                {.label = "x2",
                                 .style = kit::Style::Blue,
                                 .icon = "icons/video",
                                 .x = kButtonX,
                                 .y = kButtonsY,
                                 .size = kButtonSize});
}
