#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/File.h"
#include "platform/TextCodec.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::TempDir;

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(FileSystem, LooksNamesUpWithoutRegardToCaseAndWithEitherSeparator) {
  TempDir dir;
  dir.Write("Data/Image/Tile.PNG", "x");
  std::string wanted = dir.Path() + "/Data/Image/Tile.PNG";
  EXPECT_EQ(platform::ToDiskPath(dir.Path() + "\\data\\IMAGE/tile.png"), wanted);
  EXPECT_TRUE(platform::FileExists(dir.Path() + "/DATA/image/TILE.png"));
  EXPECT_TRUE(platform::DirectoryExists(dir.Path() + "\\data"));
  EXPECT_FALSE(platform::FileExists(dir.Path() + "/data"));
  // A missing level keeps the rest as given, so new files can be named.
  EXPECT_EQ(platform::ToDiskPath(dir.Path() + "/DATA/New/a.txt"), dir.Path() + "/Data/New/a.txt");
  // Levels spelled right below one matched by case, and a ".." level.
  EXPECT_EQ(platform::ToDiskPath(dir.Path() + "/data/Image/../IMAGE/tile.png"),
            dir.Path() + "/Data/Image/../Image/Tile.PNG");
  EXPECT_EQ(platform::ToDiskPath(dir.Path() + "/data/image/"), dir.Path() + "/Data/Image/");
}

// A folder read for a name without regard to case is not read again while
// it stays the same; every entry added, removed or renamed is still seen,
// whether the folder changed just now or long ago.
TEST(FileSystem, CaseLookUpsSeeEveryChangeOfAFolder) {
  TempDir dir;
  dir.Write("Art/a.txt", "x");
  const std::string art = dir.Path() + "/Art";
  for (const bool settled : {false, true}) {
    SCOPED_TRACE(settled ? "folder last changed long ago" : "folder changed just now");
    const std::string name = settled ? "Late.TXT" : "Early.TXT";
    const auto makeOld = [&] {
      if (settled) {
        ASSERT_TRUE(platform::SetFileModifiedTime(art, 1000000000));  // 2001
      }
    };
    makeOld();
    EXPECT_EQ(platform::ToDiskPath(art + "/" + name), art + "/" + name);  // missing: kept as given
    dir.Write("Art/" + name, "y");
    EXPECT_EQ(platform::ToDiskPath(dir.Path() + "/art/" + name), art + "/" + name);
    const std::string lower = settled ? "late.txt" : "early.txt";
    makeOld();
    EXPECT_EQ(platform::ToDiskPath(art + "/" + lower), art + "/" + name);
    std::filesystem::rename(art + "/" + name, art + "/" + lower + ".moved");
    EXPECT_EQ(platform::ToDiskPath(art + "/" + name), art + "/" + name);  // gone
    EXPECT_EQ(platform::ToDiskPath(art + "/" + name + ".MOVED"), art + "/" + lower + ".moved");
  }
}

TEST(FileSystem, GbkNamesAreUtf8OnDisk) {
  TempDir dir;
  std::string gbkName = dir.Path() + "/麻将.txt";  // compiled to GBK
  platform::NativeFile file;
  platform::FileOpenOptions options;
  options.access = platform::FileAccess::Write;
  options.creation = platform::FileCreation::CreateNew;
  ASSERT_TRUE(file.Open(gbkName, options));
  EXPECT_EQ(file.Write("abc", 3), 3);
  file.Close();
  EXPECT_EQ(TempDir::Read(dir.Path() + "/" + U8(u8"麻将.txt")), "abc");
  auto entries = platform::ListDirectory(dir.Path());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "麻将.txt");
  // CreateNew refuses an existing file.
  EXPECT_FALSE(file.Open(gbkName, options));
}

TEST(FileSystem, AbsoluteMeansALeadingSeparator) {
  EXPECT_TRUE(platform::IsAbsolutePath("/a"));
  EXPECT_TRUE(platform::IsAbsolutePath("\\a"));
  EXPECT_FALSE(platform::IsAbsolutePath("a/b"));
  EXPECT_FALSE(platform::IsAbsolutePath(""));
}

TEST(NativeFile, ReadsWritesSeeksAndSizes) {
  TempDir dir;
  platform::NativeFile file;
  platform::FileOpenOptions options;
  options.access = platform::FileAccess::ReadWrite;
  options.creation = platform::FileCreation::CreateOrTruncate;
  ASSERT_TRUE(file.Open(dir / "f.bin", options));
  EXPECT_EQ(file.Write("hello world", 11), 11);
  EXPECT_EQ(file.Length(), 11);
  EXPECT_EQ(file.Seek(6, 0), 6);
  char buf[16] = {};
  EXPECT_EQ(file.Read(buf, sizeof buf), 5);
  EXPECT_STREQ(buf, "world");
  EXPECT_TRUE(file.SetLength(5));
  EXPECT_EQ(file.Length(), 5);
  EXPECT_EQ(file.Seek(0, 7), -1);
  EXPECT_TRUE(file.LockRange(0, 5));
  EXPECT_TRUE(file.UnlockRange(0, 5));
  EXPECT_FALSE(file.Open(dir / "f.bin", options));  // already open
  EXPECT_TRUE(file.Close());
  EXPECT_FALSE(file.Close());
  // A folder is not a file.
  options.creation = platform::FileCreation::OpenExisting;
  options.access = platform::FileAccess::Read;
  EXPECT_FALSE(file.Open(dir.Path(), options));
}

}  // namespace
