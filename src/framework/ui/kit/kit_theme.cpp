#include <array>
#include <string>

#include "framework/ui/kit/kit.h"
#include "framework/ui/kit/press_look.h"

namespace kit {

namespace {
// Each kit sprite with its hard-level counterpart; the main action's green
// turns violet.
struct ThemePair {
  std::string_view normal, hard;
};
constexpr std::array<ThemePair, 6> kPairs{{{"kit/frame", "kit/frame_hard"},
                                           {"kit/ribbon", "kit/ribbon_hard"},
                                           {"kit/close", "kit/close_hard"},
                                           {"kit/inset", "kit/inset_hard"},
                                           {"kit/tray", "kit/tray_hard"},
                                           {"kit/button_green", "kit/button_violet"}}};

// The sprite of the other look, or empty when the key has none.
std::string_view Counterpart(std::string_view key, Theme theme) {
  for (const ThemePair& p : kPairs)
    if (key == p.normal || key == p.hard) return theme == Theme::Hard ? p.hard : p.normal;
  return {};
}

// The dark edge of the words on a switched face follows the face.
void Outline(Node& face, std::string_view sprite, Theme theme) {
  glm::vec4 color;
  if (sprite.starts_with("kit/ribbon"))
    color = look::RibbonOutline(theme);
  else if (sprite.starts_with("kit/button"))
    color = look::ButtonOutline(theme == Theme::Hard ? Style::Violet : Style::Green);
  else
    return;
  for (Text* text : face.GetAllInChildren<Text>(true)) {
    text->SetOutline(color, text->OutlineWidth());
    // The drop shadow under the words is their edge's colour too.
    if (text->ShadowColor().a > 0.f) text->SetShadow(color, text->ShadowOffset());
  }
}
}  // namespace

void SetTheme(Node& root, Theme theme) {
  root.Walk([theme](Node& node) {
    if (PressLook* press = node.Get<PressLook>()) {
      std::string_view to = Counterpart(press->normalSprite, theme);
      if (!to.empty() && to != press->normalSprite) {
        press->normalSprite = std::string(to);
        press->pressedSprite = std::string(to) + "_pressed";
      }
    }
    Image* image = node.Get<Image>();
    if (!image) return;
    std::string_view to = Counterpart(image->SpriteKey(), theme);
    if (to.empty() || to == image->SpriteKey()) return;
    image->SetSprite(to);
    Outline(node, to, theme);
  });
}

}  // namespace kit
