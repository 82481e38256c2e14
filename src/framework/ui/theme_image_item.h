#pragma once
// Switches an image between the normal sprite and the hard level's sprite
// when "UpdateThemeItem" is raised or a dialog asks directly.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/image.h"

struct EventInfo;

class ThemeImageItem : public Component {
 public:
  // Sprite keys: element 0 normal, element 1 the second look.
  std::vector<std::string> m_Sprites;

  void OnCreate() override;
  void OnDestroy() override;
  void UpdateThemeItem(const EventInfo& info);
  void UpdateThemeItem(bool diff);
  bool IsDifferentLevel() const { return m_IsDifferentLevel; }

 private:
  Ref<Image> m_Image;
  bool m_IsDifferentLevel = false;
};
