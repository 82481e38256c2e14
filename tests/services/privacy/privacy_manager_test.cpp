/*
 * Follows the consent update, the privacy notice and the native dialog up to the callback that
 * lets the game go on. The tests set the consent outcome first, start a flow, and count how often
 * its callback runs, since too many calls would be as wrong as none. Time-based steps are read
 * from the journal after running the game clock. Accepted consent is stored, so starting again
 * with the files kept takes a shorter way.
 */
#include "services/privacy/privacy_manager.h"

#include "platform/standins/consent_standin.h"
#include "services/service_world.h"

namespace services_test {
namespace {

class ConsentFlow : public ServiceWorld {
 protected:
  // The cast is unchecked, so it is valid only while the consent port holds a ConsentStandIn.
  platform::ConsentStandIn& Consent() {
    return static_cast<platform::ConsentStandIn&>(*platform::Ports::Get().consent);
  }
  // Game-time moments of each consent update.
  std::vector<double> Attempts() const {
    std::vector<double> out;
    for (const json::Value& e : platform::Journal::Get().All())
      if (*e.Find("port")->AsString() == "consent" && *e.Find("call")->AsString() == "update")
        out.push_back(*e.Find("time")->AsDouble());
    return out;
  }
};

TEST_F(ConsentFlow, ThreeFailedUpdatesAreRetriedAfterTwoFourAndEightSecondsAndAdsStartOnce) {
  platform::Outcomes::Get().Set("consent", "accept");
  Consent().failNextUpdates = 3;
  int started = 0;
  const double start = Clock::Get().RealTime();
  // An allowed answer adds 1 and a refused one 100, so a total of 1 proves a single call that was
  // allowed.
  Dorvane::PrivacyManager::InitializeGoogleUMPFlow([&](bool allowed) { started += allowed ? 1 : 100; });
  // Runs far beyond the last expected attempt at 14 seconds, so a needless further retry would
  // show up as a fifth entry.
  Run(200);
  std::vector<double> attempts = Attempts();
  ASSERT_EQ(attempts.size(), 4u);
  // Moments, not waits: the waits of 2, 4 and 8 seconds add up to 2, 6 and 14.
  const double expected[] = {0, 2, 6, 14};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(attempts[i] - start, expected[i], 0.1) << i;
  EXPECT_EQ(started, 1);
  EXPECT_EQ(Dorvane::PrivacyManager::RetryAttempt(), 0);
}

TEST_F(ConsentFlow, AnEarlierConsentSucceedsAtOnceAndTheLaterAnswerAddsNothing) {
  platform::Outcomes::Get().Set("consent", "accept");
  int started = 0;
  Dorvane::PrivacyManager::InitializeGoogleUMPFlow([&](bool) { ++started; });
  Run(1);
  ASSERT_EQ(started, 1);
  NewProcess(/*keepFiles=*/true);  // the stand-in remembers the consent
  Dorvane::PrivacyManager::InitializeGoogleUMPFlow([&](bool) { ++started; });
  EXPECT_EQ(started, 2) << "\"Previous success\" comes before the update answers";
  Run(1);
  EXPECT_EQ(started, 2);
}

TEST_F(ConsentFlow, TheNoticeIsShownOnceAndAnEmptyHubGoesOnAtOnce) {
  int shown = 0, done = 0;
  std::function<void()> accept;
  Dorvane::DorvEventHandler::OnShowPrivacyPolicyFlowEvent.Add([&](std::function<void()> next) {
    ++shown;
    // Keeping the continuation instead of calling it leaves the flow waiting, which is why done is
    // still 0 after the call.
    accept = next;
  });
  Dorvane::PrivacyManager::InitializePrivacyAndATTFlow([&] { ++done; });
  EXPECT_EQ(done, 0);
  accept();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(Dorvane::PrivacyManager::HasUserConsent());
  Dorvane::PrivacyManager::InitializePrivacyAndATTFlow([&] { ++done; });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(done, 2);

  // Both have to go: with the consent still stored the flow would go on for that reason, and would
  // prove nothing about a hub without listeners.
  Prefs::Shared().DeleteAll();
  Dorvane::DorvEventHandler::Reset();
  Dorvane::PrivacyManager::InitializePrivacyAndATTFlow([&] { ++done; });
  EXPECT_EQ(done, 3);
}

// The native privacy dialog: both of its buttons continue the flow, nothing
// else does, and the dialog is shown through the device with the app's name.
TEST_F(ConsentFlow, TheNativeDialogsEitherButtonContinuesAndNothingElseDoes) {
  int continued = 0;
  Dorvane::PrivacyManager::ShowPrivacyDialog("Lumbrel", "https://terms", "https://privacy",
                                             [&] { ++continued; });
  Run(0.1);
  EXPECT_EQ(continued, 1) << "the device's dialog answered its positive button";
  EXPECT_EQ(Calls("device", "nativeDialog"), 1);
  struct Report {
    const char* function;
    const char* args;  // nullptr: the one-argument form
    int continues;
  };
  const Report reports[] = {{"OnNegativeButtonClicked", nullptr, 1},
                            {"OnPositiveButtonClicked", nullptr, 1},
                            {"OnNeutralButtonClicked", nullptr, 0},
                            {"", nullptr, 0},
                            {"OnPositiveButtonClicked", "extra", 0}};
  for (const Report& r : reports) {
    SCOPED_TRACE(r.function);
    // The dialog is not shown again between the reports; its callback keeps the continuation, so
    // every report can be counted from 0.
    continued = 0;
    Dorvane::DorvUtils::DialogCallback& callback = Dorvane::PrivacyManager::DialogCallback();
    r.args ? callback.onEvent(r.function, r.args) : callback.onEvent(r.function);
    EXPECT_EQ(continued, r.continues);
  }
  Dorvane::DorvUtils utils;
  // The call name is matched too: any other than the privacy dialog's is answered with false.
  EXPECT_FALSE(utils.CallStatic("showOtherDialog", "", "", "", Dorvane::PrivacyManager::DialogCallback()));
}

}  // namespace
}  // namespace services_test
