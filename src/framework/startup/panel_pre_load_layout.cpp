/*
 * Lays out the logo over a backdrop and keeps the text's node in m_Loading for OnFrame to show or
 * hide.
 */
#include "framework/startup/panel_pre_load.h"
#include "framework/ui/kit/kit.h"

void PanelPreLoad::Build(Node& root) {
  Node& content = kit::Backdrop(root, {.sprite = "bg/coral_garden"});
  m_Content = content;
  kit::Icon(content, "icons/logo", {.size = 900, .y = 260});
  m_Loading =
      kit::Label(content, "Loading...", {.size = 56, .color = kit::look::kWhite, .outline = true, .y = -520})
          .GetNode();
}
