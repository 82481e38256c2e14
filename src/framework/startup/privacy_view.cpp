/*
 * Connects the notice's three buttons: two open a configured page and leave the notice up, the
 * third runs the callback and closes it.
 */
#include "framework/startup/privacy_view.h"

#include "framework/core/game_config.h"
#include "framework/core/util_files.h"
#include "framework/ui/ui_manager.h"

void PrivacyView::OnStart() {
  ContinueBtn->AddListener([this] { OnContinueBtnClick(); });
  BtnPrivacy->AddListener([this] { OnBtnPrivacyClick(); });
  BtnTerms->AddListener([this] { OnBtnTermsClick(); });
}

void PrivacyView::OnContinueBtnClick() {
  // Runs before the close, so the callback still finds this view open.
  if (callback) callback();
  UIManager::Instance().CloseUI<PrivacyView>();
}

namespace {
void Open(const std::string& url) {
  if (Dorvane::Util::openUrl) Dorvane::Util::openUrl(url);
}
}  // namespace

void PrivacyView::OnBtnPrivacyClick() { Open(GameConfig::PrivacyUrl()); }
void PrivacyView::OnBtnTermsClick() { Open(GameConfig::TermsUrl()); }
