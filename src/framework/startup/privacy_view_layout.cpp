/*
 * Builds the welcome dialog: an icon, a text, a row with the two link buttons and Continue below
 * them.
 */
#include "framework/startup/privacy_view.h"
#include "framework/ui/kit/kit.h"

void PrivacyView::Build(Node& root) {
  // With the dialog's own close option off, Continue is the way out that this layout offers.
  auto frame = kit::Dialog(root, {.title = "Welcome", .height = 1000, .close = false});
  m_Content = frame.content;
  kit::Icon(*frame.body, "icons/gold_fish", {.size = 176, .y = 300});
  kit::Label(*frame.body,
             "Before you dive in, please read how we look after your data and the terms of play. "
             "Tap Continue to accept them.",
             {.y = 90, .box = {760, 250}});
  Node& links = kit::Row(*frame.body, "Links", {.y = -110, .spacing = 40});
  // All three button fields must be filled here, because OnStart uses them without a check.
  BtnPrivacy =
      kit::Button(links, "BtnPrivacy",
                  {.label = "Privacy", .style = kit::Style::Blue, .size = {330, 140}, .textSize = 50});
  BtnTerms = kit::Button(links, "BtnTerms",
                         {.label = "Terms", .style = kit::Style::Blue, .size = {330, 140}, .textSize = 50});
  ContinueBtn = kit::Button(*frame.body, "ContinueBtn", {.label = "Continue", .y = -320});
}
