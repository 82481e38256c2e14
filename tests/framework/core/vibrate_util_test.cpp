/*
 * Checks what reaches the device port: haptics, vibrator patterns, display density and opened
 * links. The fixture swaps a counting device into the process-wide ports and puts the old one back
 * afterwards, so a test can read the calls or make them fail. Some tests also put a sink on the
 * log to count or compare its lines. The camera test stands apart and is plain geometry.
 */
#include "framework/core/vibrate_util.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/renderer.h"
#include "engine/store/prefs.h"
#include "engine/ui/pointer_input.h"
#include "framework/core/game_config.h"
#include "framework/core/native_util.h"
#include "framework/core/util_files.h"
#include "framework/core/util_screen.h"
#include "framework/data/status_manager.h"
#include "platform/journal.h"
#include "platform/ports.h"
#include "platform/standins/device_standin.h"

namespace {
// The stand-in device, counting haptics and keeping the links it was given;
// it may say a density and may have no vibrator class.
struct CountingDevice : platform::DeviceStandIn {
  int haptics = 0;
  bool failHaptic = false;
  std::optional<float> density;
  bool noVibrator = false;
  std::vector<std::string> urls;
  float Density() const override { return density ? *density : DeviceStandIn::Density(); }
  std::shared_ptr<platform::MyVibrator> VibratorClass() override {
    return noVibrator ? nullptr : DeviceStandIn::VibratorClass();
  }
  void Haptic() override {
    // Counted before the throw, so a call that fails still shows in the count.
    ++haptics;
    if (failHaptic) throw std::runtime_error("no motor");
  }
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
};

class DeviceCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Shared().DeleteAll();
    StatusManager::ResetCaches();
    auto device = std::make_unique<CountingDevice>();
    // The port takes ownership in the next line; this plain pointer stays good until TearDown puts
    // the saved device back.
    m_Device = device.get();
    m_Saved = std::exchange(platform::Ports::Get().device, std::move(device));
  }
  void TearDown() override {
    platform::Ports::Get().device = std::move(m_Saved);
    Prefs::Shared().DeleteAll();
    StatusManager::ResetCaches();
  }
  CountingDevice* m_Device = nullptr;
  std::unique_ptr<platform::DevicePort> m_Saved;
};
}  // namespace

TEST_F(DeviceCalls, VibrationFollowsThePlayersSetting) {
  VibrateUtil::VibrateSeries();
  EXPECT_EQ(m_Device->haptics, 1) << "on by default";
  StatusManager::SetVibrate(false);
  VibrateUtil::VibrateSeries(30);
  VibrateUtil::BlockVibratePut();
  EXPECT_EQ(m_Device->haptics, 1) << "nothing while the setting is off";
  StatusManager::SetVibrate(true);
  m_Device->failHaptic = true;
  EXPECT_NO_THROW(VibrateUtil::VibrateSeries(30)) << "a failing haptic is logged, not passed on";
  EXPECT_EQ(m_Device->haptics, 2);
}

// The vibrator's calls as the stand-in journals them.
std::vector<std::string> VibratorCalls() {
  std::vector<std::string> calls;
  for (const json::Value& e : platform::Journal::Get().All())
    if (*e.Find("port")->AsString() == "vibrator") calls.push_back(*e.Find("call")->AsString());
  return calls;
}

TEST_F(DeviceCalls, TheVibratorsPatternsFollowTheSettingAndAreJournalled) {
  // The journal is shared by the whole process, so entries from earlier tests have to go before
  // the exact comparison below.
  platform::Journal::Get().Clear();
  VibrateUtil::OnInit();
  VibrateUtil::VibrateClick();
  VibrateUtil::VibrateTick();
  VibrateUtil::VibrateDoubleClick();
  StatusManager::SetVibrate(false);
  VibrateUtil::VibrateClick();
  EXPECT_FALSE(VibrateUtil::HasVibrator()) << "this machine has no haptic device";
  // The click made with the setting off leaves no entry, while HasVibrator is journalled as
  // VibrateSupported even then.
  EXPECT_EQ(VibratorCalls(), (std::vector<std::string>{"VibrateClick", "VibrateTick", "VibrateDoubleClick",
                                                       "VibrateSupported"}));
  EXPECT_EQ(m_Device->haptics, 0) << "the patterns are the vibrator's, not the plain haptic";

  // A device without a vibrator class: said once, then each call fails
  // quietly, and the question of whether it can vibrate is passed on.
  std::vector<std::string> lines;
  // The sink refers to the local list, so it must be taken away before the list goes out of scope.
  // The prefix keeps other log lines out of the exact comparison.
  logging::SetSink([&](LogLevel, std::string_view text) {
    if (text.starts_with("dv ")) lines.emplace_back(text);
  });
  m_Device->noVibrator = true;
  StatusManager::SetVibrate(true);
  VibrateUtil::OnInit();
  EXPECT_NO_THROW(VibrateUtil::VibrateTick());
  EXPECT_THROW(VibrateUtil::HasVibrator(), std::runtime_error);
  logging::SetSink(nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"dv m_MyVibratorClass == null", "dv error:no vibrator class"}));
}

TEST_F(DeviceCalls, LengthsTakeTheDisplaysDensityOrStayAsTheyAre) {
  // Lengths are multiplied by the density and rounded to whole pixels: 16 * 2.625 is 42. The two
  // halves here both go up: 2 * 0.75 = 1.5 gives 2, and -4 * 2.625 = -10.5 gives -10, not -11.
  const std::pair<float, std::vector<std::pair<int, int>>> cases[] = {
      {1.f, {{16, 16}, {0, 0}}},
      {2.625f, {{16, 42}, {1, 3}, {-4, -10}}},
      {0.75f, {{2, 2}, {48, 36}}},
  };
  for (const auto& [density, lengths] : cases) {
    m_Device->density = density;
    for (auto [dp, px] : lengths) EXPECT_EQ(Dorvane::Util::AndroidPx2dp(dp), px) << dp << " at " << density;
  }
  // No window here, so the stand-in's display gives no density.
  m_Device->density.reset();
  int errors = 0;
  logging::SetSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  EXPECT_EQ(Dorvane::Util::AndroidPx2dp(16), 16);
  logging::SetSink(nullptr);
  EXPECT_EQ(errors, 1) << "the failure is logged";
}

TEST(ScreenPoints, AUIPointComesBackIntoTheWorldAsFarAsItsOwnerIs) {
  input::SetScreenSize({540, 960});
  const gfx::Camera perspective =
      gfx::Camera::Perspective(glm::radians(60.f), 540.f / 960.f, {0.f, 0.f, 10.f}, {0.f, 0.f, 0.f});
  // The extents keep the screen's shape, as 5 * 540 / 960 is 2.8125.
  gfx::Camera flat = gfx::Camera::Orthographic({2.8125f, 5.f});
  flat.view = glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, -10.f));
  struct Case {
    const gfx::Camera& camera;
    glm::vec3 ui, own, expected;
  };
  // The result keeps the point's place on screen and takes its depth from the owner's z. Seen from
  // z = 10, the point is 10 away and an owner at z = 3 is 7 away, so x and y shrink by 0.7: (1, 2)
  // becomes (0.7, 1.4). The owner's own x and y have no effect, and without perspective only z
  // changes.
  const Case cases[] = {
      {perspective, {1.f, 2.f, 0.f}, {5.f, 5.f, 3.f}, {0.7f, 1.4f, 3.f}},
      {perspective, {1.f, 2.f, 0.f}, {0.f, 0.f, 0.f}, {1.f, 2.f, 0.f}},
      {flat, {1.f, 2.f, 0.f}, {0.f, 0.f, 3.f}, {1.f, 2.f, 3.f}},
  };
  for (const Case& c : cases) {
    glm::vec3 got = Dorvane::Util::UIPostionToWorldPostion(c.camera, c.ui, c.own);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-3f) << i;
  }
}

TEST_F(DeviceCalls, StoreAndMailLeaveThroughTheDevice) {
  NativeUtil::GotoStore();
  NativeUtil::SendEmail();
  ASSERT_EQ(m_Device->urls.size(), 2u);
  EXPECT_EQ(m_Device->urls[0], BuildSettings::Get().StorePage);
  const std::string& mail = m_Device->urls[1];
  EXPECT_TRUE(mail.starts_with("mailto:" + BuildSettings::Get().FeedbackMail +
                               "?subject=%5BUSERFEED%5D%20Lumbrel&body="))
      << mail;
  // The label's colon and space appear percent-encoded in the body. The device name is searched
  // for as it is, so it has to be free of characters that the encoding changes.
  EXPECT_NE(mail.find("Device%3A%20" + m_Device->DeviceName()), std::string::npos)
      << "the body names the device";
}
