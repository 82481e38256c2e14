/*
 * Keeps one consent flag, loaded at construction and written back whenever it is given or reset. A
 * form request ends at once when consent is already there, gives it without a screen when the
 * outcome or a missing presenter calls for that, and otherwise waits for the form's button.
 * CanRequestAds reads the same flag.
 */
#include "platform/standins/consent_standin.h"

#include "platform/journal.h"
#include "platform/port_mode.h"
#include "platform/standin_files.h"
#include "platform/standin_presenter.h"

namespace platform {
namespace {
constexpr const char* kPort = "consent";
}

ConsentStandIn::ConsentStandIn() {
  std::optional<json::Value> v = StandInFiles::Read(kFile);
  const json::Value* given = v ? v->Find("given") : nullptr;
  // A missing file, a missing key and a value that is no boolean all count as not given.
  m_Given = given && given->AsBool().value_or(false);
}

void ConsentStandIn::RequestInfoUpdate(std::function<void(ConsentError)> done) {
  Journal::Get().Write(kPort, "update");
  // The failure is used up at the call, not at the answer. With failNextUpdates at 1 and two quick
  // calls, the first fails and the second does not, however late the answers come.
  const bool scriptedFailure = failNextUpdates > 0;
  if (scriptedFailure) --failNextUpdates;
  Answer(kPort, [done, scriptedFailure](bool failed) {
    if (failed || scriptedFailure) return done(std::string("the consent server is unreachable"));
    done(std::nullopt);
  });
}

void ConsentStandIn::LoadAndShowFormIfRequired(std::function<void(ConsentError)> done) {
  Journal::Get().Write(kPort, "form");
  if (m_Given) return After(0, [done] { done(std::nullopt); });
  // With no presenter there is no button to tap, so an opened form would stay up for good; consent
  // is given directly instead.
  if (Outcomes::Get().Is("consent", "accept") || !GetPresenter()) {
    Give();
    return After(0, [done] { done(std::nullopt); });
  }
  StandInScreen form{.kind = "consent",
                     .title = "Test consent",
                     .body = "Ads may use your data to be relevant.",
                     .buttons = {"Accept"}};
  bool opened = ScreenSession::Open(form, [this, done](int) {
    // Closed before done runs, so that the callback can open a screen of its own. Listeners of
    // FormShown hear the close before the consent flag is set.
    ScreenSession::Close();
    Give();
    done(std::nullopt);
  });
  if (!opened) After(0, [done] { done(std::string("another screen is open")); });
}

void ConsentStandIn::ShowPrivacyOptionsForm(std::function<void(ConsentError)> done) {
  Journal::Get().Write(kPort, "privacyOptions");
  After(0, [done] { done(std::nullopt); });
}

void ConsentStandIn::Give() {
  m_Given = true;
  StandInFiles::Write(kFile, json::Object{{"given", true}});
}

void ConsentStandIn::Reset() {
  Journal::Get().Write(kPort, "reset");
  m_Given = false;
  // The refusal is written too, or the next start would read the old consent back.
  StandInFiles::Write(kFile, json::Object{{"given", false}});
}

}  // namespace platform
