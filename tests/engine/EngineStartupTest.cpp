/*
 * Drives engine start-up and shutdown as a host program would and judges them by the answers, the
 * global state, the text on stderr and the log left beside the executable. The engine and its log
 * are process-wide, so a test that starts the engine leaves it to TearDown to shut down and clear
 * the folder for the next one. Log lines are read back after a shutdown, when the closing text has
 * been written too.
 */
#include "engine/EngineStartup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/LogFile.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TempDir.h"

namespace {

// Runs start-up with a log name of its own so that the files it leaves
// beside the test executable can be found and removed.
class EngineStartupTest : public ::testing::Test {
 protected:
  // Shutdown comes before the deletion, so that no log is still in use when its file goes. It also
  // runs after tests that never started the engine or have already stopped it. The prefix match
  // catches each numbered file; one left behind would push the next run to a higher number than
  // ReadLog looks at.
  void TearDown() override {
    EngineShutdown(nullptr);
    for (const auto& entry : platform::ListDirectory(platform::ExecutableDir())) {
      if (entry.name.rfind(kLogName, 0) == 0) platform::RemoveFile(platform::ExecutableDir() + "/" + entry.name);
    }
  }
  static std::string ReadLog() {
    return testing_support::TempDir::Read(platform::ExecutableDir() + "/" + kLogName + "~0.log");
  }
  static constexpr const char* kLogName = "startup_test_log";
};

TEST_F(EngineStartupTest, RefusesAWrongInterfaceVersion) {
  EngineOptions options;
  // 0 is the refusal and 1 a start; the second check makes sure that a refused call leaves nothing
  // marked as started.
  EXPECT_EQ(EngineStartup(0x30002, nullptr, &options, nullptr), 0);
  EXPECT_FALSE(IsEngineStarted());
}

TEST_F(EngineStartupTest, WritesBannerAndVersionLinesAndSetsTheFolders) {
  EngineOptions options;
  options.logName = kLogName;
  ASSERT_EQ(EngineStartup(kEngineInterfaceVersion, nullptr, &options, "Hello banner"), 1);
  EXPECT_TRUE(IsEngineStarted());
  EXPECT_EQ(GetModuleDir(), platform::ExecutableDir());
  EXPECT_EQ(GetBaseDir(), platform::ExecutableDir());
  EngineShutdown("Bye");
  std::string log = ReadLog();
  // The pattern runs from the bracket that closes the time stamp to the line end, so it matches a
  // whole text whatever the time was.
  EXPECT_NE(log.find("] Hello banner\r\n"), std::string::npos);
  EXPECT_NE(log.find("] Version: 3.1.0(Build20110331)\r\n"), std::string::npos);
  EXPECT_NE(log.find("] Bye\r\n"), std::string::npos);
}

TEST_F(EngineStartupTest, FlagsTurnOffTheLogFileAndTheVersionLine) {
  EngineOptions options;
  options.logName = kLogName;
  options.flags = kEngineNoVersionLine | kEngineStartSound;
  ASSERT_EQ(EngineStartup(kEngineInterfaceVersion, nullptr, &options, nullptr), 1);
  EngineShutdown(nullptr);
  EXPECT_EQ(ReadLog().find("Version:"), std::string::npos);

  // Assigned, not added: the two flags of the first start are dropped, and the log file alone is
  // turned off.
  options.flags = kEngineNoLogFile;
  testing_support::TempDir dir;
  ASSERT_EQ(EngineStartup(kEngineInterfaceVersion, nullptr, &options, "unseen"), 1);
  EXPECT_EQ(GetEngineLog(), nullptr);
  // Without a log the text is still formatted and returned, so callers can use the answer whether
  // or not logging is on.
  EXPECT_STREQ(WriteLog(kLogToFile, "%d", 5), "5");
}

TEST_F(EngineStartupTest, LogsBesideTheExecutableAndASecondRunKeepsTheFirstFile) {
  EngineOptions options;
  options.logName = kLogName;
  ASSERT_EQ(EngineStartup(kEngineInterfaceVersion, nullptr, &options, "first run"), 1);
  EngineShutdown(nullptr);
  ASSERT_EQ(EngineStartup(kEngineInterfaceVersion, nullptr, &options, "second run"), 1);
  ASSERT_NE(GetEngineLog(), nullptr);
  EXPECT_EQ(GetEngineLog()->CurrentPath(), platform::ExecutableDir() + "/" + kLogName + "~1.log");
  EngineShutdown(nullptr);
  EXPECT_NE(ReadLog().find("] first run\r\n"), std::string::npos);
  std::string second = testing_support::TempDir::Read(platform::ExecutableDir() + "/" + kLogName + "~1.log");
  EXPECT_NE(second.find("] second run\r\n"), std::string::npos);
}

// A log folder that cannot be written (a read-only program folder) and no
// state folder to fall back to (neither XDG_STATE_HOME nor HOME): the run
// starts without a log and says so on the terminal, naming the folder.
TEST_F(EngineStartupTest, NoPlaceForTheLogIsSaidOnTheTerminal) {
  testing_support::TempDir dir;
  testing_support::ReadOnlyFolder readOnly(dir.Path());
  // If the folder could be written after all, a log would be made there and the checks below would
  // fail for the wrong reason.
  ASSERT_TRUE(readOnly.Holds());
  // Copied into strings because the pointers from getenv need not outlive the unsetenv calls
  // below.
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const std::string state = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
  setenv("VM_LOG_DIR", dir.Path().c_str(), 1);
  unsetenv("HOME");
  unsetenv("XDG_STATE_HOME");
  EngineOptions options;
  options.logName = kLogName;
  testing::internal::CaptureStderr();
  const int started = EngineStartup(kEngineInterfaceVersion, nullptr, &options, "unseen");
  const std::string said = testing::internal::GetCapturedStderr();
  // The environment is put back before the checks, so later tests find it restored whatever this
  // one reports.
  unsetenv("VM_LOG_DIR");
  if (!home.empty()) setenv("HOME", home.c_str(), 1);
  if (!state.empty()) setenv("XDG_STATE_HOME", state.c_str(), 1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(GetEngineLog(), nullptr);
  EXPECT_NE(said.find("No log file could be made in " + dir.Path() + "/: this run keeps no log"), std::string::npos)
      << said;
}

TEST(EngineOptions, InitKeepsOnlyTheUnusedFlagBits) {
  EngineOptions options;
  options.flags = 0xFF;
  options.logName = "x";
  options.flashArgument = 3;
  options.Init();
  // 0xFF is 1111 1111 and 0xC8 is 1100 1000: Init clears the bits of 0x37 and leaves bits 3, 6 and
  // 7 as they were.
  EXPECT_EQ(options.flags, 0xC8);
  EXPECT_EQ(options.logName, nullptr);
  EXPECT_EQ(options.flashArgument, 0);
}

}  // namespace
