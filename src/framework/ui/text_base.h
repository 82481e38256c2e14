#pragma once
// A label whose colour is picked by role from the look's fixed presets;
// Other leaves the colour as it is. A colour set afterwards by other code
// stays until the next change of Type.
#include <glm/glm.hpp>

#include "engine/ui/text.h"

class TextBase : public Text {
 public:
  enum class TextType {
    Main = 0,
    Spare = 1,
    White = 2,
    Black = 3,
    Red = 4,
    Blue = 5,
    Green = 6,
    Yellow = 7,
    Gray = 8,
    Other = 9
  };
  using Text::Text;

  TextType Type() const { return _textType; }
  void SetType(TextType type) {
    _textType = type;
    RefreshTextType();
  }
  void RefreshTextType();
  void OnStart() override { RefreshTextType(); }

  // The preset's colour; none for Other.
  static bool PresetColor(TextType type, glm::vec4& out);

 private:
  TextType _textType = TextType::Main;
};
