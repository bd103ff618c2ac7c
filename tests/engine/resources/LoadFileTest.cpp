/*
 * Exercises the functions that turn engine paths into files and folders on disk: loading, path
 * spelling, making folders and searching by pattern. The fixture sets a temporary folder as the
 * base that relative names resolve against, and installs a log there, so that a refusal can be
 * checked by its text. Buffers that LoadFile returns go back through FreeFileBuffer.
 */
#include "engine/resources/FileAccess.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "platform/FileSystem.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::TempDir;

class FileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SetBaseDir(dir_.Path().c_str()), 1);
    ASSERT_EQ(log_.OpenIn(dir_.Path(), "test", 0, 1, 0), 1);
    InstallEngineLog(&log_);
  }
  // The engine is given a null log before log_ is closed, so it no longer holds a pointer to a log
  // that is closed and then destroyed.
  void TearDown() override {
    InstallEngineLog(nullptr);
    log_.Close();
    SetBaseDir(nullptr);
  }
  // Reads the file while the log is still open, so a message must already have reached it to be
  // found.
  std::string Log() const { return TempDir::Read(dir_ / "test~0.log"); }

  TempDir dir_;
  LogFile log_;
};

TEST_F(FileAccessTest, LoadsRelativeAndAbsolutePathsFromDisk) {
  dir_.Write("Data/Config.ini", "[GAME]\nSND=1\n");
  uint32_t size = 99;
  // Both the separator and the letter case differ from the name on disk.
  unsigned char* data = LoadFile("data\\CONFIG.INI", &size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), "[GAME]\nSND=1\n");
  EXPECT_EQ(data[size], 0);  // zero-terminated for the parsers
  FreeFileBuffer(data);

  data = LoadFile((dir_.Path() + "/Data/Config.ini").c_str(), &size);
  ASSERT_NE(data, nullptr);
  FreeFileBuffer(data);

  dir_.Write("empty", "");
  data = LoadFile("empty", &size);
  ASSERT_NE(data, nullptr);
  // size still held 13 from the load before, so this 0 was written by the call. An empty file
  // gives a buffer, where a missing one gives null.
  EXPECT_EQ(size, 0u);
  FreeFileBuffer(data);
  FreeFileBuffer(nullptr);
}

TEST_F(FileAccessTest, MissingFilesAreLoggedByKind) {
  // Starts non-zero, so the 0 checked after three failed loads must have been written by LoadFile.
  uint32_t size = 5;
  EXPECT_EQ(LoadFile(nullptr, &size), nullptr);
  EXPECT_EQ(LoadFile("", &size), nullptr);
  EXPECT_EQ(LoadFile((dir_.Path() + "/none.txt").c_str(), &size), nullptr);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(LoadFile("none.txt", &size, 1), nullptr);
  std::string log = Log();
  EXPECT_NE(log.find("Can't load '" + dir_.Path() + "/none.txt' from local disk."), std::string::npos);
  EXPECT_NE(log.find("Can't find 'none.txt' from local disk."), std::string::npos);
}

TEST_F(FileAccessTest, PathHelpers) {
  char text[] = "a/b\\c/d";
  EXPECT_STREQ(ToBackslashes(text), "a\\b\\c\\d");
  EXPECT_EQ(AbsolutePath("x\\y"), dir_.Path() + "/x/y");
  // An absolute path is not put under the base folder, and its ".." is folded away.
  EXPECT_EQ(AbsolutePath("/abs/../p"), "/p");
  EXPECT_EQ(AbsolutePath(nullptr), "");
  EXPECT_EQ(PackEntryName("image/a.png"), "IMAGE\\A.PNG");
  EXPECT_EQ(PackEntryName("IMAGE\\A.PNG"), "IMAGE\\A.PNG");
}

TEST_F(FileAccessTest, MakeDirectoriesCreatesEveryMissingLevel) {
  EXPECT_EQ(MakeDirectories(nullptr), 0);
  EXPECT_EQ(MakeDirectories((dir_.Path() + "\\a\\b\\").c_str()), 1);
  EXPECT_TRUE(platform::DirectoryExists(dir_ / "a/b"));
  EXPECT_EQ(MakeDirectories("rel/c"), 1);  // relative to the base folder
  EXPECT_TRUE(platform::DirectoryExists(dir_ / "rel/c"));
  dir_.Write("blocker", "x");
  // blocker is a plain file, so no folder can be made below it.
  EXPECT_EQ(MakeDirectories("blocker/d"), 0);
}

TEST_F(FileAccessTest, FindFileEnumeratesMatchingFilesOnly) {
  dir_.Write("shots/Shot001.jpg", "1");
  dir_.Write("shots/shot002.JPG", "2");
  dir_.Write("shots/other.png", "3");
  // A folder whose name fits the pattern, to show that only files are listed.
  MakeDirectories("shots/sub.jpg");
  std::set<std::string> found;
  // A pattern starts the search and null asks for its next name, so the position is kept between
  // calls. Names come back without "shots/", and the set copies each one before the next call.
  for (const char* name = FindFile("shots/*.jpg"); name; name = FindFile(nullptr)) found.insert(name);
  EXPECT_EQ(found, (std::set<std::string>{"Shot001.jpg", "shot002.JPG"}));
  EXPECT_EQ(FindFile(nullptr), nullptr);
  EXPECT_EQ(FindFile("nowhere/*"), nullptr);
}

}  // namespace
