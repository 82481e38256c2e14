#pragma once
// Holds the scrolling list of the debug log view for the panel that shows
// it; no behaviour of its own.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class UIState : public Component {
 public:
  Ref<Node> logScroller;
};
