/*
 * Takes one setting from unset, to set in Config.ini, to set in the environment, using a temporary
 * base directory so that no other ini file decides the result.
 */
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/EngineStartup.h"
#include "tests/support/TempDir.h"

namespace {

TEST(Settings, TheEnvironmentWinsOverConfigIni) {
  testing_support::TempDir dir;
  ASSERT_EQ(SetBaseDir(dir.Path().c_str()), 1);
  // A value inherited from the shell would fail the next two checks.
  unsetenv(kPackPasswordEnv);
  EXPECT_EQ(GetPackPassword(), "");  // no setting at all
  dir.Write("Config.ini", "[FRAMEWORK]\nPackPassword = fromIni\n");
  EXPECT_EQ(GetPackPassword(), "fromIni");
  setenv(kPackPasswordEnv, "fromEnv", 1);
  EXPECT_EQ(GetPackPassword(), "fromEnv");
  unsetenv(kPackPasswordEnv);
  EXPECT_EQ(ReadSetting("VM_NOT_SET_ANYWHERE", "Missing"), "");
  SetBaseDir(nullptr);
}

}  // namespace
