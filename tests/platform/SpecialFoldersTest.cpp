#include "platform/SpecialFolders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/TempDir.h"

namespace {

// The headless back end's stand-in desktop (the tests run headless) is made
// in TMPDIR and leaves nothing there once the process that made it exits,
// a picture saved in it included. The run is a child process of its own.
TEST(SpecialFoldersDeathTest, TheHeadlessDesktopGoesWithTheProcess) {
  testing_support::TempDir tmp;
  const auto run = [&tmp] {
    setenv("TMPDIR", tmp.Path().c_str(), 1);
    const std::string desktop = platform::DesktopDir();
    std::ofstream(desktop + "/shot.jpg") << "picture";
    std::fprintf(stderr, "desktop %s\n", desktop.c_str());
    std::exit(std::filesystem::exists(desktop + "/shot.jpg") ? 0 : 1);
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(0), "desktop " + tmp.Path() + "/vellmora-desktop-");
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Path())) << "the desktop stayed in TMPDIR";
}

}  // namespace
