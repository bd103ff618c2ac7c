// The web engine's module as the program loads it: one of this build is
// taken, one of another version or whose entry is of another size is
// refused (the program would call into a table laid out otherwise).
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineStartup.h"
#include "framework/browser/WebEngineHost.h"

namespace {

TEST(WebEngineModule, AModuleOfAnotherBuildIsRefused) {
  struct Case {
    const char* folder;  // of the stand-in module
    bool taken;
  } const kCases[] = {
      {"this_build", true}, {"other_version", false}, {"larger_entry", false}, {"smaller_entry", false},
  };
  const std::string base = GetBaseDir();
  for (const Case& c : kCases) {
    ASSERT_NE(0, SetBaseDir((std::string(VM_FAKE_WEB_MODULES) + "/" + c.folder).c_str()));
    std::string why;
    const WebEngineEntry* entry = WebEngineHost::LoadModule(&why);
    EXPECT_EQ(c.taken, entry != nullptr) << c.folder << ": " << why;
    if (entry) {
      EXPECT_FALSE(entry->start(&why));
      EXPECT_EQ("the stand-in", why);
    } else {
      EXPECT_EQ("its module libvmweb.so is of another build", why) << c.folder;
    }
  }
  SetBaseDir(base.c_str());
}

}  // namespace
