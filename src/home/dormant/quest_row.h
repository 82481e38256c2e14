#pragma once
// The parts of one goal row, shared by the quest row and the achievement
// row: a card with the reward, the description, a progress bar and the
// three state controls (go, claim, collected mark). Built by QuestRow().
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/button_touch_effect.h"

struct QuestRowParts {
  Node* rect = nullptr;
  Ref<Text> reward, desc, progressText;
  Ref<Image> progress;  // a filled image standing for the slider
  Ref<ButtonTouchEffect> inProgressBtn, collectBtn;
  Ref<Text> inProgressText, collectText;
  Ref<Node> collected;
};

QuestRowParts QuestRow(Node& parent, std::string_view name, float y);

// Shows the bar, its "{0}/{1}" text and the one control of `state`
// (0 in progress, 1 completed, 2 collected).
void ShowQuestRowState(const QuestRowParts& row, float fraction, int progress, int target, int state);
