/*
 * Listens for the theme event between creation and destruction and recolours the label from arrays
 * indexed by the event's bool. Outline and shadow colours are applied only where the label already
 * has the effect, and its width or offset is passed back unchanged.
 */
#include "framework/ui/theme_text_item.h"

#include "framework/core/event_manager.h"

void ThemeTextItem::OnCreate() {
  m_Text = GetNode().Get<Text>();
  m_TextShaderOutline = GetNode().Get<TextOutline>();
  EventManager::Instance().RegisterEvent(kEvent, this, this,
                                         [this](const EventInfo& info) { UpdateThemeItem(info); });
}

void ThemeTextItem::OnDestroy() {
  if (EventManager::CheckInstance()) EventManager::Instance().RemoveEvent(kEvent, this, this);
}

void ThemeTextItem::UpdateThemeItem(const EventInfo& info) {
  const bool* diff = info.Get<bool>();
  UpdateThemeItem(diff && *diff);
}

void ThemeTextItem::UpdateThemeItem(bool diff) {
  m_IsDifferentLevel = diff;
  size_t index = diff ? 1 : 0;
  auto pick = [index](const std::vector<glm::vec4>& colors, glm::vec4& out) {
    if (colors.empty()) return false;
    // The index is clamped, so an array of one colour serves both looks.
    out = colors[std::min(index, colors.size() - 1)];
    return true;
  };
  glm::vec4 c;
  if (!m_Text) return;
  if (pick(m_TextColor, c)) m_Text->SetColor(c);
  // With a TextOutline present this step is skipped, because its _Refresh calls SetOutline on the
  // same label with its own colour and width.
  if (m_Text->OutlineWidth() > 0.f && !m_TextShaderOutline && pick(m_TextOutlineColor, c))
    m_Text->SetOutline(c, m_Text->OutlineWidth());
  if (m_TextShaderOutline && pick(m_TextShaderOutlineColor, c)) {
    m_TextShaderOutline->OutlineColor = c;
    m_TextShaderOutline->_Refresh();
  }
  if ((m_Text->ShadowOffset() != glm::vec2(0.f) || m_Text->ShadowColor().a > 0.f) &&
      pick(m_TextShadowColor, c))
    m_Text->SetShadow(c, m_Text->ShadowOffset());
}
