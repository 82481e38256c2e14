#include "framework/core/vibrate_util.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/store/prefs.h"
#include "framework/core/game_config.h"
#include "framework/core/native_util.h"
#include "framework/core/util_files.h"
#include "framework/data/status_manager.h"
#include "platform/ports.h"
#include "platform/standins/device_standin.h"

namespace {
// The stand-in device, counting haptics and keeping the links it was given.
struct CountingDevice : platform::DeviceStandIn {
  int haptics = 0;
  bool failHaptic = false;
  std::vector<std::string> urls;
  void Haptic() override {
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

TEST_F(DeviceCalls, StoreAndMailLeaveThroughTheDevice) {
  NativeUtil::GotoStore();
  NativeUtil::SendEmail();
  ASSERT_EQ(m_Device->urls.size(), 2u);
  EXPECT_EQ(m_Device->urls[0], BuildSettings::Get().StorePage);
  const std::string& mail = m_Device->urls[1];
  EXPECT_TRUE(mail.starts_with("mailto:" + BuildSettings::Get().FeedbackMail +
                               "?subject=%5BUSERFEED%5D%20Lumbrel&body="))
      << mail;
  EXPECT_NE(mail.find("Device%3A%20" + m_Device->DeviceName()), std::string::npos)
      << "the body names the device";
}
