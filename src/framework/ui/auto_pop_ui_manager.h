#pragma once
// The queue of automatic pop-ups: features queue one callback per kind and
// the home screen works them off one check at a time, lowest kind first, each
// pop-up asking for the next check when it ends. A queued callback belongs to
// an owner; when the owner is gone the entry is skipped and the check goes on
// to the next kind, so a vanished screen never stalls the chain.
#include <functional>
#include <map>

#include "engine/core/signal.h"
#include "framework/core/singleton.h"
#include "framework/ui/auto_pop_type.h"

class AutoPopUIManager : public MonoSingleton<AutoPopUIManager> {
 public:
  // Set while an offer that the queue opened is on screen, so that a
  // purchase made from it continues the queue.
  bool IsNeedCheckPurchaseFinish = false;

  // Replaces any callback already queued under the kind.
  void AddAutoPopUI(AutoPopType type, const Tracked& owner, std::function<void()> callBack);
  void AddAutoPopUI(AutoPopType type, std::function<void()> callBack);
  // Shows at most one queued pop-up.
  void CheckAutoPop();

  bool Has(AutoPopType type) const { return autoDic.contains(type); }
  size_t Count() const { return autoDic.size(); }

 private:
  std::map<AutoPopType, Callback<>> autoDic;
};
