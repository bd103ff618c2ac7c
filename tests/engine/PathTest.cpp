/*
 * Covers joining and normalising paths, the process-wide base folder that ResolvePath builds on,
 * and the range of the random floats. The joining cases are pure text and need no such folders on
 * disk, while SetBaseDir is tried against a real temporary folder.
 */
#include <gtest/gtest.h>

#include "engine/EngineStartup.h"
#include "platform/Process.h"
#include "tests/support/TempDir.h"

namespace {

TEST(JoinPath, JoinsAndNormalises) {
  struct Case { const char* relative; const char* base; const char* joined; } cases[] = {
      {"..\\img\\a.png", "/game/res/", "/game/img/a.png"},
      {"img/a.png", "/game", "/game/img/a.png"},
      {"./a/b", "/x/y", "/x/y/a/b"},
      {"a/./b//c", "/x", "/x/a/b/c"},
      {"a/../b", "/x", "/x/b"},
      {"\\a.txt", "/x/y", "/a.txt"},         // a leading separator is absolute
      {"/a/../../b", "/x/y", "/b"},
      {"..\\..\\x", "/a/", "/x"},             // clamped at the root, never relative
      {"../../../../etc/passwd", "/srv/game", "/etc/passwd"},
      {"..", "/", "/"},
      {"a", "", "a"},                        // nothing joined without a base
      {"a\\b/c", "", "a/b/c"},               // only the separators normalised
      {"../x", "res/", "x"},
      {"../../x", "res", "../x"},            // a relative base keeps climbing
      {"", "/x/y", "/x/y"},
      {"x", "\\base\\dir", "/base/dir/x"},
      {"麻将\\牌.png", "/x", "/x/麻将/牌.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinPath(c.relative, c.base), c.joined) << c.relative << " + " << c.base;
  EXPECT_EQ(JoinPath(static_cast<const char*>(nullptr), "/x"), "/x");
}

TEST(JoinPath, NeverSplitsADoubleByteCharacterAtATrailBackslash) {
  // 0x95 0x5C is one character whose trail byte looks like "\".
  std::string name = "a\x95\x5C" "b";
  // Read byte by byte, the 0x5C would turn into a slash and cut the name into two folders.
  EXPECT_EQ(JoinPath(name, "/x"), "/x/" + name);
}

TEST(BaseDir, StartsAtTheExecutablesFolderAndChangesOnlyToExistingAbsoluteFolders) {
  testing_support::TempDir dir;
  // A null pointer selects the executable's folder, which gives the test a known start whatever
  // ran before.
  ASSERT_EQ(SetBaseDir(nullptr), 1);
  EXPECT_EQ(GetBaseDir(), platform::ExecutableDir());
  EXPECT_EQ(ResolvePath("data/x.xml"), platform::ExecutableDir() + "/data/x.xml");

  EXPECT_EQ(SetBaseDir((dir.Path() + "//").c_str()), 1);
  EXPECT_EQ(GetBaseDir(), dir.Path());
  EXPECT_EQ(ResolvePath("a\\b.txt"), dir.Path() + "/a/b.txt");
  EXPECT_EQ(ResolvePath("/etc/x"), "/etc/x");

  EXPECT_EQ(SetBaseDir("Game"), 0);  // relative
  EXPECT_EQ(SetBaseDir((dir.Path() + "/missing").c_str()), 0);
  dir.Write("file", "x");
  EXPECT_EQ(SetBaseDir((dir.Path() + "/file").c_str()), 0);  // not a folder
  // The three refused calls have left the last accepted folder in place.
  EXPECT_EQ(GetBaseDir(), dir.Path());

  // An empty base is accepted, unlike a relative one, and leaves relative paths relative with just
  // their separators normalised.
  EXPECT_EQ(SetBaseDir(""), 1);
  EXPECT_EQ(ResolvePath("a\\b"), "a/b");
  // The base folder outlasts the test, so it is set back for those that follow.
  SetBaseDir(nullptr);
}

TEST(RandomFloat, StaysInRangeAndReachesBothEnds) {
  SetRandomSeed(1);
  EXPECT_EQ(RandomFloat(2, 2), 2.0f);
  bool low = false, high = false;
  // At most 262144 draws, ending early once exactly 0 and exactly 1 have both come up. The fixed
  // seed makes the sequence repeatable, so the result does not depend on luck.
  for (int i = 0; i < 1 << 18 && !(low && high); ++i) {
    float v = RandomFloat(0, 1);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    low = low || v == 0.0f;
    high = high || v == 1.0f;
  }
  EXPECT_TRUE(low);
  EXPECT_TRUE(high);
}

}  // namespace
