#pragma once
// What the game asks of the app's host: its store page, the feedback mail and
// quitting. Links go out through the device port. Stateless.
namespace NativeUtil {

// Opens the build's store page.
void GotoStore();
void SendEmail();
void ApplicationExit();
// Kept for the settings screens of other builds; they open nothing here.
void PrivacyPolicy();
void TermsOfUse();

}  // namespace NativeUtil
