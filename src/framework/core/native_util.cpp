#include "framework/core/native_util.h"

#include "engine/host/app.h"
#include "framework/core/game_config.h"
#include "framework/core/util_files.h"

namespace NativeUtil {

void GotoStore() { Dorvane::Util::openUrl(BuildSettings::Get().StorePage); }

void SendEmail() { Dorvane::Util::SendEmail("[USERFEED] " + BuildSettings::Get().ProductName); }

void ApplicationExit() { host::App::Get().RequestQuit(); }

void PrivacyPolicy() {}
void TermsOfUse() {}

}  // namespace NativeUtil
