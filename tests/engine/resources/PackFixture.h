#pragma once
// Builds small packs for the pack tests and points the engine's base folder
// and log at a temporary folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/resources/ArchiveFile.h"
#include "engine/resources/FileAccess.h"
#include "tests/support/TempDir.h"

class PackFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SetBaseDir(dir_.Path().c_str()), 1);
    ASSERT_EQ(log_.OpenIn(dir_.Path(), "pack", 0, 1, 0), 1);
    InstallEngineLog(&log_);
  }
  void TearDown() override {
    DetachAllPacks();
    InstallEngineLog(nullptr);
    log_.Close();
    SetBaseDir(nullptr);
  }

  // Writes a pack of (name, data) entries; answers its path.
  std::string MakePack(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries,
                       const char* password) {
    std::string path = dir_ / name;
    ArchiveFile pack;
    EXPECT_EQ(pack.Open(path.c_str(), password, 1), 1);
    for (const auto& [entry, data] : entries)
      EXPECT_EQ(pack.AddData(entry.c_str(), data.data(), static_cast<uint32_t>(data.size())), data.size()) << entry;
    EXPECT_EQ(pack.Close(nullptr), 1);
    return path;
  }

  static std::string Load(const char* path, int noPack = 0) {
    uint32_t size = 0;
    unsigned char* data = LoadFile(path, &size, noPack);
    if (!data) return "<null>";
    std::string text(reinterpret_cast<char*>(data), size);
    FreeFileBuffer(data);
    return text;
  }

  // Runs packtool (named by $PACKTOOL) in the test folder; answers its exit
  // code, with what it printed in *output.
  int Packtool(const std::string& args, std::string* output) {
    const char* tool = std::getenv("PACKTOOL");
    if (!tool) ADD_FAILURE() << "PACKTOOL is not set";
    std::string command = "cd '" + dir_.Path() + "' && '" + (tool ? tool : "false") + "' " + args + " >out.txt 2>&1";
    int status = std::system(command.c_str());
    *output = testing_support::TempDir::Read(dir_ / "out.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Log() const { return testing_support::TempDir::Read(dir_ / "pack~0.log"); }

  testing_support::TempDir dir_;
  LogFile log_;
};
