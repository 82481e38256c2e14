/*
 * Registers for the theme event on creation, unregisters on destruction, and maps the event's bool
 * to one of two sprites.
 */
#include "framework/ui/theme_image_item.h"

#include "framework/core/event_manager.h"

void ThemeImageItem::OnCreate() {
  m_Image = GetNode().Get<Image>();
  EventManager::Instance().RegisterEvent(events::UpdateThemeItem, this, this,
                                         [this](const EventInfo& info) { UpdateThemeItem(info); });
}

void ThemeImageItem::OnDestroy() {
  if (EventManager::CheckInstance())
    EventManager::Instance().RemoveEvent(events::UpdateThemeItem, this, this);
}

void ThemeImageItem::UpdateThemeItem(const EventInfo& info) {
  // An event without a bool counts as false, the normal sprite.
  const bool* diff = info.Get<bool>();
  UpdateThemeItem(diff && *diff);
}

void ThemeImageItem::UpdateThemeItem(bool diff) {
  m_IsDifferentLevel = diff;
  size_t index = diff ? 1 : 0;
  // The flag is already stored here, even if the sprite for it is absent and the picture stays.
  if (!m_Image || m_Sprites.size() <= index) return;
  m_Image->SetSprite(m_Sprites[index]);
}
