#include "framework/ui/dialog_mask.h"

void DialogMask::OnStart() {
  if (!BgBtn) return;
  BgBtn->onClick.Add(*this, [this] { OnClickBg(); });
  BgBtn->SetInteractable(EnableClickBackgroundClose);
}

void DialogMask::SetEnableClick(bool enable) {
  EnableClickBackgroundClose = enable;
  if (BgBtn) BgBtn->SetInteractable(enable);
}

// The button goes untappable first, so a second tap closes nothing twice.
void DialogMask::OnClickBg() {
  if (BgBtn) BgBtn->SetInteractable(false);
  if (CloseAction) CloseAction();
}
