#include "engine/ui/text_markup.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(TextMarkup, ColourTagsTakeHexOrAName) {
  std::vector<TextItem> items;
  ParseMarkup("a<color=green>b</color><color=#ff0000>c</color><color=mauve>d", true, items);
  ASSERT_EQ(items.size(), 17u);  // the unknown tag stays as text: "<color=mauve>" is 13 characters
  EXPECT_EQ(items[0].color, glm::vec4(1.f));
  EXPECT_EQ(items[1].color, glm::vec4(0, 0.5f, 0, 1));
  EXPECT_EQ(items[2].color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(items[3].code, U'<');
}

}  // namespace
}  // namespace ui
