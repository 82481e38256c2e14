#pragma once
// The kit: every layout of the game is made from these builders, which alone
// know the look (kit_look.h). Each builds under a parent node and returns
// what a dialog keeps in its fields. Positions are canvas units from the
// parent's centre, y up.
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/kit/kit_look.h"

namespace kit {

struct LabelOptions {
  float size = look::kBodyTextSize;
  glm::vec4 color = look::kPanelText;
  // White type with a dark edge, for words on colour (ribbons, buttons).
  bool outline = false;
  glm::vec4 outlineColor = look::kInk;
  float x = 0, y = 0;
  glm::vec2 box{800.f, 0.f};  // height 0: one line of the size
  TextAnchor align = TextAnchor::MiddleCenter;
  bool wrap = true;
};
Text& Label(Node& parent, std::string_view text, LabelOptions o = {});

struct IconOptions {
  float size = 120.f;
  float x = 0, y = 0;
};
Image& Icon(Node& parent, std::string_view spriteKey, IconOptions o = {});

struct ButtonOptions {
  std::string_view label;
  Style style = Style::Green;
  std::string_view icon;  // drawn left of the label
  float x = 0, y = 0;
  glm::vec2 size = look::kButtonSize;
  float textSize = look::kButtonTextSize;
};
// A button with its pressed look, the touch pulse, click sound and guard.
Ref<ButtonTouchEffect> Button(Node& parent, std::string_view name, ButtonOptions o);

struct CloseOptions {
  Theme theme = Theme::Normal;
  float x = 0, y = 0;
};
Ref<ButtonTouchEffect> CloseButton(Node& parent, CloseOptions o = {});

struct DialogOptions {
  std::string_view title;
  float height = 800.f;
  float width = look::kDialogWidth;
  Theme theme = Theme::Normal;
  bool close = true;
};
struct DialogFrame {
  Node* content = nullptr;  // what the show and hide presets move
  Node* body = nullptr;     // the cream face, for the dialog's own parts
  Text* title = nullptr;
  Ref<ButtonTouchEffect> close;  // none when the options ask for none
};
// A dimmed backdrop that takes the taps behind, the frame, its ribbon with
// the title and the close button.
DialogFrame Dialog(Node& root, DialogOptions o);

// Soft edges for a scrolling list on a dialog's face: strips of the face's
// cream over the window's top and bottom, drawn over the rows (build it after
// them) and letting every tap through, so rows fade as they leave.
void ListEdges(Node& window, float fade = look::kListFade);

struct RibbonOptions {
  Theme theme = Theme::Normal;
  float x = 0, y = 0;
  float width = look::kRibbonSize.x;
};
Text& Ribbon(Node& parent, std::string_view text, RibbonOptions o = {});

struct PanelOptions {
  Theme theme = Theme::Normal;
  float x = 0, y = 0;
  glm::vec2 size{500.f, 200.f};
  float scale = 0.4f;  // of the frame's rim and shadow, for a small panel
};
// The dialog's frame and cream face without a backdrop, drawn smaller, for
// a screen's own framed panels; returns the panel, sized as asked.
Node& Panel(Node& parent, std::string_view name, PanelOptions o = {});

struct PillOptions {
  Style style = Style::Orange;
  float x = 0, y = 0;
  glm::vec2 size{240.f, 72.f};
  float textSize = 40.f;
};
// A small label on a button's face that takes no taps (a panel's title).
Text& Pill(Node& parent, std::string_view name, std::string_view text, PillOptions o = {});

// Switches every frame, ribbon, close button, inset and main-action button
// under `root` to the look of this theme (a hard level's dialogs).
void SetTheme(Node& root, Theme theme);

struct InsetOptions {
  Theme theme = Theme::Normal;
  float x = 0, y = 0;
  glm::vec2 size{760.f, 300.f};
};
Node& Inset(Node& parent, std::string_view name, InsetOptions o = {});
// The level screen's blue tray that its power-up buttons sit in.
Node& Tray(Node& parent, std::string_view name, InsetOptions o = {});

struct ToggleOptions {
  bool on = false;
  float x = 0, y = 0;
};
Ref<::Toggle> Toggle(Node& parent, std::string_view name, ToggleOptions o = {});

struct BarOptions {
  float fill = 0.f;
  float width = 440.f;
  float x = 0, y = 0;
  std::string_view text;
};
struct BarParts {
  Ref<Image> fill;
  Ref<Text> text;
};
BarParts Bar(Node& parent, std::string_view name, BarOptions o = {});

struct BadgeOptions {
  float x = 0, y = 0;
};
Text& Badge(Node& parent, std::string_view text, BadgeOptions o = {});

struct CounterOptions {
  std::string_view icon = "icons/coin";
  float x = 0, y = 0;
  float width = 380.f;
  bool add = true;
};
struct CounterParts {
  Ref<Text> text;
  Ref<ButtonTouchEffect> add;
};
CounterParts Counter(Node& parent, std::string_view name, std::string_view text, CounterOptions o = {});

// The toast's face: a navy pill with its message.
struct ToastParts {
  Ref<Text> text;
};
ToastParts Toast(Node& parent);

struct StackOptions {
  float x = 0, y = 0;
  float spacing = 24.f;
};
// Children laid side by side (Row) or top to bottom (Column), centred, in
// child order; inactive children take no room.
Node& Row(Node& parent, std::string_view name, StackOptions o = {});
Node& Column(Node& parent, std::string_view name, StackOptions o = {});

struct BackdropOptions {
  std::string_view sprite;  // a background picture, drawn to cover the screen
};
// A full-screen picture behind a screen's parts (the loading overlay, the
// scenes); returns the node to build on, centred on the screen.
Node& Backdrop(Node& root, BackdropOptions o);

// A child at (x, y) from the parent's centre with this size.
Node& Place(Node& parent, std::string_view name, float x, float y, glm::vec2 size);

enum class CardStyle { Plain, Blue, Gold, Violet, Done };
struct CardOptions {
  CardStyle style = CardStyle::Plain;
  float x = 0, y = 0;
  glm::vec2 size{900.f, 160.f};
};
// A row of a list or a shop cell: the list item's face in one of its looks.
Node& Card(Node& parent, std::string_view name, CardOptions o = {});
// Gives a card made by Card another look, as a list row changes state.
void SetCardStyle(Node& card, CardStyle style);

struct EntryOptions {
  std::string_view icon;   // a home entry picture, ring or button included
  std::string_view label;  // on the ribbon below; empty: no ribbon
  float x = 0, y = 0;
  float size = 200.f;
};
struct EntryParts {
  Ref<ButtonTouchEffect> button;
  Ref<Text> label;
};
// A home-screen entry: its picture as a button with the touch pulse, and its
// name on a small ribbon below.
EntryParts Entry(Node& parent, std::string_view name, EntryOptions o);

}  // namespace kit
