#pragma once
// The look's colours, type sizes and frames, in one place: nothing outside
// the kit names a colour or a kit sprite. Sizes are canvas units.
#include <glm/glm.hpp>
#include <string_view>

namespace kit {

enum class Theme { Normal, Hard };
enum class Style { Green, Orange, Blue, Red, Grey, Violet };

namespace look {
constexpr glm::vec4 Rgb(unsigned hex, float a = 1.f) {
  return {((hex >> 16) & 0xFF) / 255.f, ((hex >> 8) & 0xFF) / 255.f, (hex & 0xFF) / 255.f, a};
}
constexpr glm::vec4 kWhite = Rgb(0xFFFFFF);
constexpr glm::vec4 kInk = Rgb(0x0A2F5C);
constexpr glm::vec4 kPanelText = Rgb(0x6B4222);
constexpr glm::vec4 kBackdrop = Rgb(0x06203F, 0.62f);
// What a full-screen ad stands on: nothing of the game shows through.
constexpr glm::vec4 kAdBackdrop = Rgb(0x06203F);
constexpr glm::vec4 kRibbonOutline = Rgb(0x8E2326);
constexpr glm::vec4 kRibbonHardOutline = Rgb(0x3E1784);
constexpr glm::vec4 kToastText = Rgb(0xFFFFFF);
constexpr glm::vec4 kGold = Rgb(0xFFE066);
// The edge of gold figures (a won reward), and the colours of celebration.
constexpr glm::vec4 kGoldEdge = Rgb(0x8A4B0F);
// A water-drop count: the water's light blue with its deepest blue for an edge.
constexpr glm::vec4 kWaterLight = Rgb(0x8CEAF2);
constexpr glm::vec4 kWaterDeep = Rgb(0x0A3F80);
constexpr glm::vec4 kConfetti[] = {Rgb(0xFF6FA8), Rgb(0xFFD23F), Rgb(0x5FD068), Rgb(0x52B6FF), Rgb(0xB07CFF)};

// Nothing smaller reads at arm's length; nothing smaller takes a thumb.
constexpr float kMinTextSize = 34.f;
constexpr float kMinTapSize = 110.f;

constexpr float kBodyTextSize = 46.f;
constexpr float kTitleSize = 72.f;
constexpr float kButtonTextSize = 64.f;
constexpr float kTextOutline = 5.f;
constexpr float kTitleOutline = 6.f;
constexpr glm::vec2 kTextShadow{0.f, -4.f};

// The frame sprite keeps a soft shadow around the drawn frame.
constexpr float kFrameShadowSide = 40.f;
constexpr float kFrameShadowTop = 40.f;
constexpr float kFrameShadowBottom = 58.f;
// The cream face inside the frame's rim.
constexpr float kFrameRimSide = 34.f;
constexpr float kFrameRimTop = 40.f;
constexpr float kFrameRimBottom = 40.f;
constexpr float kDialogWidth = 900.f;
// The cream of the dialog's face at its top and at its bottom.
constexpr glm::vec4 kFaceTop = Rgb(0xFFF6E0);
constexpr glm::vec4 kFaceBottom = Rgb(0xFFF0D0);
// How far in from a list's top and bottom edges its rows fade out.
constexpr float kListFade = 56.f;

constexpr glm::vec2 kButtonSize{464.f, 178.f};
// The pressed face sinks by this much; its label follows.
constexpr float kButtonPressSink = 6.f;
constexpr float kRoundPressSink = 4.f;
// The button sprite's face is above a lip; the label sits on the face.
constexpr float kButtonLabelLift = 10.f;
constexpr glm::vec2 kCloseSize{156.f, 156.f};
constexpr glm::vec2 kRibbonSize{760.f, 226.f};
constexpr glm::vec2 kToggleSize{232.f, 136.f};
constexpr glm::vec2 kToastSize{800.f, 150.f};
constexpr float kBarHeight = 80.f;
constexpr float kBadgeHeight = 112.f;
constexpr float kCounterHeight = 120.f;

std::string_view FrameSprite(Theme t);
std::string_view RibbonSprite(Theme t);
std::string_view CloseSprite(Theme t);
std::string_view InsetSprite(Theme t);
constexpr std::string_view kTraySprite = "kit/tray";
std::string_view ButtonSprite(Style s);
// The face for a button of this size: a nearly square blue button takes the
// square art, whose corners and edges meet at any size.
std::string_view ButtonSprite(Style s, glm::vec2 size);
glm::vec4 RibbonOutline(Theme t);
// The dark edge drawn round a button's label.
glm::vec4 ButtonOutline(Style s);
}  // namespace look

}  // namespace kit
