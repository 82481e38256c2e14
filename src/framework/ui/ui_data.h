#pragma once
// Open-data of a dialog and the callbacks a caller hands to ShowUI. Each
// dialog that takes data has its own record, named after it with `Data`,
// and reads it in OnInit; the record is copied there, never kept by pointer.
#include "engine/core/signal.h"

class IUIData {
 public:
  virtual ~IUIData() = default;
};

// The four chains a dialog runs; an empty callback adds nothing.
struct UICallbacks {
  Callback<> onBeforeClose;
  Callback<> onCloseed;
  Callback<> onBeforeShow;
  Callback<> onShowComplete;
};

enum class PanelShowType { None = 0, PopCommon = 1, Scale = 2, Move = 3, Fade = 4 };
enum class PanelHideType { None = 0, PopCommon = 1, Scale = 2, Move = 3, Fade = 4 };
