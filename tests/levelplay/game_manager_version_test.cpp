/*
 * Records 1.0.2, 1.0.2 again and then 1.0.4, checking that only a changed version moves the
 * current one into the replaced slot.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "framework/data/status_manager.h"
#include "levelplay/game_manager.h"

namespace {

TEST(GameManagerVersion, ANewAppVersionIsRecordedWithTheOneItReplaced) {
  Scene scene;
  Prefs::Shared().DeleteAll();
  GameManager::RecordVersion("1.0.2");
  EXPECT_EQ(StatusManager::CurrentVersion(), "1.0.2");
  EXPECT_EQ(StatusManager::UpdateFromVersion(), "0.0.0");
  EXPECT_TRUE(StatusManager::VersionUpdateFlag());
  // Lowered by hand, since the first call raised it and the repeat's effect could not be told
  // otherwise.
  StatusManager::SetVersionUpdateFlag(false);
  GameManager::RecordVersion("1.0.2");
  EXPECT_FALSE(StatusManager::VersionUpdateFlag()) << "the same version changes nothing";
  GameManager::RecordVersion("1.0.4");
  EXPECT_EQ(StatusManager::UpdateFromVersion(), "1.0.2");
  EXPECT_EQ(StatusManager::CurrentVersion(), "1.0.4");
  Prefs::Shared().DeleteAll();
}

}  // namespace
