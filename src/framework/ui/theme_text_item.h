#pragma once
// Switches a label between the normal look and the hard level's look when
// "UpdateThemeItem" is raised or a dialog asks directly: text colour, the
// outline and shadow colours and the thick outline's colour. Element 0 of
// each array is the normal look, element 1 the second; an empty array or an
// absent effect is skipped. The engine's text carries the outline and shadow
// itself: they count as present when the label has a width or an offset.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "framework/core/event_names.h"
#include "framework/ui/text_outline.h"

struct EventInfo;

class ThemeTextItem : public Component {
 public:
  static constexpr std::string_view kEvent = events::UpdateThemeItem;
  std::vector<glm::vec4> m_TextColor, m_TextOutlineColor, m_TextShaderOutlineColor, m_TextShadowColor;

  void OnCreate() override;
  void OnDestroy() override;
  void UpdateThemeItem(const EventInfo& info);
  void UpdateThemeItem(bool diff);
  bool IsDifferentLevel() const { return m_IsDifferentLevel; }

 private:
  Ref<Text> m_Text;
  Ref<TextOutline> m_TextShaderOutline;
  bool m_IsDifferentLevel = false;
};
