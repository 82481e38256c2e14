/*
 * Builds the nodes of the settings dialog and fills the references that the panel's logic works
 * on. Three switches stand in a row, the mail button and two links below them, and the version
 * line at the bottom between two invisible buttons. Switch returns the button and hands its image
 * back through a parameter; that image is what the Refresh methods redraw.
 */
#include "framework/ui/kit/kit.h"
#include "home/panel_pop_setting.h"

namespace {
constexpr float kSwitchY = 200.f;
// The switches centre on x = -240, 0 and 240; at a size of 170 that leaves 70 between neighbours.
constexpr float kSwitchX = 240.f;
constexpr float kSwitchSize = 170.f;
constexpr glm::vec2 kLinkSize{330.f, 110.f};
constexpr glm::vec2 kEggSize{160.f, 160.f};

Ref<ButtonTouchEffect> Switch(Node& body, std::string_view name, std::string_view icon,
                              std::string_view label, float x, Ref<Image>& image) {
  auto entry =
      kit::Entry(body, name, {.icon = icon, .label = label, .x = x, .y = kSwitchY, .size = kSwitchSize});
  image = entry.button->GetNode().Get<Image>();
  return entry.button;
}

// An invisible button that only counts taps.
Ref<ButtonTouchEffect> HiddenButton(Node& parent, std::string_view name, float x, float y) {
  Node& node = kit::Place(parent, name, x, y, kEggSize);
  // Alpha 0 draws nothing, while the node keeps its area of 160 by 160.
  node.Add<Image>().SetColor({0.f, 0.f, 0.f, 0.f});
  node.Add<Button>();
  return node.Add<ButtonTouchEffect>();
}
}  // namespace

void PanelPopSetting::Build(Node& root) {
  auto frame = kit::Dialog(root, {.title = "Setting", .height = 1000});
  m_Content = frame.content;
  TextTitle = *frame.title;
  BtnClose = frame.close;
  Node& body = *frame.body;
  // Set before the Switch calls, which take the On paths as their icons. On and off share a
  // picture, so the greying alone shows the state.
  SprSoundOn = "icons/sound", SprSoundOff = "icons/sound";
  SprMusicOn = "icons/music", SprMusicOff = "icons/music";
  SprVibraateOn = "icons/vibration", SprVibraateOff = "icons/vibration";
  BtnSound = Switch(body, "BtnSound", SprSoundOn, "Sound", -kSwitchX, ImgSound);
  BtnMusic = Switch(body, "BtnMusic", SprMusicOn, "Music", 0, ImgMusic);
  BtnVibraate = Switch(body, "BtnVibraate", SprVibraateOn, "Vibration", kSwitchX, ImgVibraate);
  BtnFeedback = kit::Button(body, "BtnFeedback", {.label = "Feedback", .style = kit::Style::Blue, .y = -40});
  TextFeedback = BtnFeedback->GetNode().GetInChildren<Text>();
  BtnPrivacy =
      kit::Button(body, "BtnPrivacy",
                  {.label = "Privacy", .style = kit::Style::Blue, .x = -190, .y = -220, .size = kLinkSize});
  TextPrivacy = BtnPrivacy->GetNode().GetInChildren<Text>();
  BtnTerms =
      kit::Button(body, "BtnTerms",
                  {.label = "Terms", .style = kit::Style::Blue, .x = 190, .y = -220, .size = kLinkSize});
  TextTerms = BtnTerms->GetNode().GetInChildren<Text>();
  // InitUI replaces this whole text with the prefix and the current version.
  TextVersion = kit::Label(body, "V ", {.size = 36, .y = -360, .box = {600, 50}});
  BtnEasterEggShow = HiddenButton(body, "BtnEasterEggShow", -330, -360);
  BtnEasterEggHide = HiddenButton(body, "BtnEasterEggHide", 330, -360);
}
