/*
 * Builds the fail dialog for both variants, with heart pictures or a plain clock icon above the
 * same text and buttons. The revives and Continue are all created here, overlapping, and OnInit
 * later decides which of them show.
 */
#include "framework/ui/kit/kit.h"
#include "levelplay/panel_pop_result_fail.h"

namespace {
constexpr float kPictureY = 260.f;
constexpr float kHideResultY = -420.f;
// Alone in the revives' place, the way on stands between where they stand.
constexpr float kContinueY = -195.f;
}  // namespace

void PanelPopResultFailBase::BuildFail(Node& root, bool hearts) {
  auto frame = kit::Dialog(root, {.title = "Continue?", .height = 980});
  m_Content = frame.content;
  TextTitle = Ref<Text>(*frame.title);
  CloseBtn = frame.close;
  Node& body = *frame.body;
  // OnInit and OnShowComplete read this flag before they touch m_HeartPictures.
  m_Hearts = hearts;
  if (hearts) {
    m_HeartPictures = lose_hearts::Build(body, kPictureY);
    Heart1 = m_HeartPictures.heart1, Heart2 = m_HeartPictures.heart2, TrophyIcon = m_HeartPictures.trophy;
  } else {
    kit::Icon(body, "icons/clock", {.size = 200, .y = kPictureY});
  }
  Tip = Ref<Text>(kit::Label(body, "", {.y = 90, .box = {720, 120}}));
  // The label is a placeholder: UpdateBtnUI writes kReviveCoins over it, so the price is changed
  // there and not here.
  m_Revive1Btn = kit::Button(body, "Revive1Btn",
                             {.label = "200", .style = kit::Style::Orange, .icon = "icons/coin", .y = -90});
  m_Revive1DiamondText = Ref<Text>(*m_Revive1Btn->GetNode().GetInChildren<Text>(true));
  // Halfway between the revives at -90 and -300: (-90 - 300) / 2 = -195. Moving either one means
  // moving kContinueY too.
  m_ContinueBtn =
      kit::Button(body, "ContinueBtn", {.label = "Continue", .style = kit::Style::Green, .y = kContinueY});
  HideResultBtn = Ref<HideResultButton>(HideResultButton::Build(body, kHideResultY));
  m_VideoBtn = kit::Button(body, "VideoBtn",
                           {.label = "Free", .style = kit::Style::Blue, .icon = "icons/video", .y = -300});
}
