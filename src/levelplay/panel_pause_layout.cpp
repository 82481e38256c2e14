/*
 * Lays out the pause dialog and fills the fields that the panel's logic uses. Switch builds each
 * round button with its pair of pictures, and Option builds a label with its toggle. Labels and
 * states are left blank here, because OnInit and OnShowComplete set them at each opening.
 */
#include "framework/ui/kit/kit.h"
#include "levelplay/panel_pause.h"

namespace {
constexpr float kHeight = 1200.f;
constexpr float kSwitchY = 320.f;
constexpr float kSwitchX = 240.f;
constexpr float kSwitchSize = 170.f;
constexpr float kToggleRowY = 80.f;
constexpr float kToggleRowGap = 120.f;
constexpr float kToggleX = 220.f;
constexpr float kContinueY = -200.f;
constexpr float kHomeY = -390.f;

// Returns the button and hands back its two pictures through `on` and `off`. The on picture is the
// button's own Image, and the off picture is a grey copy of the same icon laid over it.
Ref<ButtonTouchEffect> Switch(Node& body, std::string_view name, std::string_view icon,
                              std::string_view label, float x, Ref<Image>& on, Ref<Image>& off) {
  auto entry =
      kit::Entry(body, name, {.icon = icon, .label = label, .x = x, .y = kSwitchY, .size = kSwitchSize});
  Node& button = entry.button->GetNode();
  on = button.Get<Image>();
  Node& offNode = kit::Place(button, "Off", 0, 0, {kSwitchSize, kSwitchSize});
  Image& offPicture = offNode.Add<Image>(icon);
  offPicture.SetPreserveAspect(true);
  offPicture.SetGrey(true);
  // The grey copy covers the whole face, so it must let taps through to the button.
  offPicture.raycastTarget = false;
  // Under the label ribbon, like the face.
  offNode.SetSiblingIndex(0);
  offNode.SetActive(false);
  off = offPicture;
  return entry.button;
}

// A label on the left, its switch on the right.
Ref<Toggle> Option(Node& body, std::string_view name, float y, Ref<Text>& label) {
  label =
      Ref<Text>(kit::Label(body, "", {.x = -90, .y = y, .box = {420, 80}, .align = TextAnchor::MiddleLeft}));
  return kit::Toggle(body, name, {.x = kToggleX, .y = y});
}
}  // namespace

void PanelPause::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Pause", .height = kHeight});
  m_Content = frame.content;
  // The group sits on the dialog's content, so the panel's fades cover the frame and everything in
  // it.
  canvasGroup = Ref<::CanvasGroup>(frame.content->Add<::CanvasGroup>());
  CloseBtn = frame.close;
  Node& body = *frame.body;
  SoundBtn = Switch(body, "SoundBtn", "icons/sound", "Sound", -kSwitchX, AudioOn, AudioOff);
  MusicBtn = Switch(body, "MusicBtn", "icons/music", "Music", 0, BGMOn, BGMOff);
  VibrateBtn = Switch(body, "VibrateBtn", "icons/vibration", "Vibration", kSwitchX, VibrateOn, VibrateOff);
  AutoZoomToggle = Option(body, "AutoZoomToggle", kToggleRowY, AutoZoomText);
  // The second row is at 80 - 120 = -40.
  AutoHintToggle = Option(body, "AutoHintToggle", kToggleRowY - kToggleRowGap, AutoHintText);
  ContinueBtn = kit::Button(body, "ContinueBtn", {.label = "Continue", .y = kContinueY});
  HomeBtn = kit::Button(body, "HomeBtn", {.label = "Home", .style = kit::Style::Orange, .y = kHomeY});
}
