/*
 * Writes ZIP packs, reads them back from disk and from memory, and checks what is refused on the
 * way. Most tests build a pack with the fixture's MakePack, open it with a password and a mode,
 * then ask for entries by name. Mode 0 reads, 1 starts a new pack and 2 adds to an existing one; a
 * written pack is closed before it is opened for reading. The last tests go below the archive
 * class, to the in-memory stream and to the check on entry names.
 */
#include "engine/resources/ArchiveFile.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include "engine/resources/ZipSupport.h"
#include "platform/FileSystem.h"
#include "tests/engine/resources/PackFixture.h"

namespace {

using testing_support::TempDir;

class ArchiveFileTest : public PackFixture {};

// Lookups ignore case and the direction of slashes, while ListEntries answers the name as it was
// stored. Size and CRC are those of the plain content, not of the packed bytes.
TEST_F(ArchiveFileTest, WritesAndReadsBackEncryptedEntriesByAnySpelling) {
  std::string big(100000, 'q');
  std::string path = MakePack("a.dat", {{"a/b.txt", "hello"}, {"Big.bin", big}}, "secret");
  ArchiveFile pack;
  ASSERT_EQ(pack.Open(path.c_str(), "secret", 0), 1);
  EXPECT_EQ(pack.Exists("A\\B.TXT"), 1);
  EXPECT_EQ(pack.Exists("a/c.txt"), 0);
  EXPECT_EQ(pack.GetSize("a/b.txt"), 5u);
  EXPECT_EQ(pack.GetCrc("a/b.txt"), crc32(0, reinterpret_cast<const Bytef*>("hello"), 5));
  char buf[16] = {};
  EXPECT_EQ(pack.Read("A/B.txt", buf, sizeof buf), 5u);  // more room than the entry
  EXPECT_STREQ(buf, "hello");
  // The room given limits the read: two of the five bytes arrive and the count says so.
  EXPECT_EQ(pack.Read("a/b.txt", buf, 2), 2u);
  std::string back(big.size(), '\0');
  EXPECT_EQ(pack.Read("big.bin", back.data(), static_cast<uint32_t>(back.size())), big.size());
  EXPECT_EQ(back, big);
  auto entries = pack.ListEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "a/b.txt");
  EXPECT_TRUE(entries[0].encrypted);
  // TestAll lists the entries that fail, so an empty result means that both could be read.
  EXPECT_TRUE(pack.TestAll().empty());
}

TEST_F(ArchiveFileTest, AWrongOrMissingPasswordReadsNothing) {
  std::string path = MakePack("a.dat", {{"one.txt", "first entry"}, {"two.txt", "second entry"}}, "secret");
  for (const char* password : {"wrong", "", static_cast<const char*>(nullptr)}) {
    ArchiveFile pack;
    // Opening succeeds whatever the password, because the list of names is not encrypted. A wrong
    // password shows only when an entry is read.
    ASSERT_EQ(pack.Open(path.c_str(), password, 0), 1);
    char buf[32];
    EXPECT_EQ(pack.Read("one.txt", buf, sizeof buf), 0u);
    EXPECT_EQ(pack.Read("two.txt", buf, sizeof buf), 0u);
    EXPECT_EQ(pack.TestAll().size(), 2u);
  }
  // Without a password the check byte cannot even be tried.
  ArchiveFile pack;
  ASSERT_EQ(pack.Open(path.c_str(), nullptr, 0), 1);
  // The entry is in the pack all the same, so a 0 from Exists does not prove that a name is
  // absent.
  EXPECT_EQ(pack.Exists("one.txt"), 0);
}

// The add calls answer the number of bytes stored, and 0 when nothing was added. Empty data
// therefore looks the same as a refused duplicate or a missing disk file.
TEST_F(ArchiveFileTest, RefusesASecondEntryOfTheSameNormalisedName) {
  ArchiveFile pack;
  ASSERT_EQ(pack.Open((dir_ / "w.dat").c_str(), nullptr, 1), 1);
  EXPECT_EQ(pack.AddData("a/b.txt", "x", 1), 1u);
  EXPECT_EQ(pack.AddData("A\\B.TXT", "y", 1), 0u);
  EXPECT_EQ(pack.AddData("empty", "", 0), 0u);
  EXPECT_EQ(pack.AddFile("missing", (dir_ / "none").c_str()), 0u);
  dir_.Write("disk.txt", "from disk");
  EXPECT_EQ(pack.AddFile("disk.txt", (dir_ / "disk.txt").c_str()), 9u);
  // A ZIP keeps its directory at the end of the file, so the pack is complete only after Close.
  EXPECT_EQ(pack.Close(nullptr), 1);
  EXPECT_EQ(pack.Close(nullptr), 0);  // nothing open

  // Adding to an existing pack keeps what it holds.
  ASSERT_EQ(pack.Open((dir_ / "w.dat").c_str(), nullptr, 2), 1);
  EXPECT_EQ(pack.AddData("c.txt", "z", 1), 1u);
  EXPECT_EQ(pack.Close("comment"), 1);
  ASSERT_EQ(pack.Open((dir_ / "w.dat").c_str(), nullptr, 0), 1);
  // a/b.txt, disk.txt and c.txt: neither the duplicate nor the empty entry left anything behind.
  EXPECT_EQ(pack.ListEntries().size(), 3u);
  // Seven is not a known mode and is refused although the file exists.
  EXPECT_EQ(pack.Open((dir_ / "w.dat").c_str(), nullptr, 7), 0);
  EXPECT_EQ(pack.Open("", nullptr, 0), 0);
}

TEST_F(ArchiveFileTest, ReadsAPackHeldInMemory) {
  std::string path = MakePack("m.dat", {{"x/y.txt", "memory"}}, "pw");
  std::string bytes = TempDir::Read(path);
  ArchiveFile pack;
  EXPECT_EQ(pack.OpenMemory(nullptr, 10, "pw"), 0);
  ASSERT_EQ(pack.OpenMemory(bytes.data(), static_cast<uint32_t>(bytes.size()), "pw"), 1);
  char buf[16] = {};
  EXPECT_EQ(pack.Read("X\\Y.TXT", buf, sizeof buf), 6u);
  EXPECT_STREQ(buf, "memory");
  std::string junk = "not a zip at all";
  EXPECT_EQ(pack.OpenMemory(junk.data(), static_cast<uint32_t>(junk.size()), nullptr), 0);
}

// These are the callbacks through which the zip library does its file access, here over a block of
// four bytes. Opening takes no name and only reading modes.
TEST(MemoryStream, ReadsNothingPastTheEndAndRefusesWriting) {
  const unsigned char data[4] = {1, 2, 3, 4};
  zipsupport::MemoryBlock block{data, sizeof data};
  zlib_filefunc64_def f = zipsupport::MemoryFileFunctions(&block);
  EXPECT_EQ(f.zopen64_file(f.opaque, "name", ZLIB_FILEFUNC_MODE_READ), nullptr);
  EXPECT_EQ(f.zopen64_file(f.opaque, nullptr, ZLIB_FILEFUNC_MODE_READ | ZLIB_FILEFUNC_MODE_WRITE), nullptr);
  voidpf s = f.zopen64_file(f.opaque, nullptr, ZLIB_FILEFUNC_MODE_READ | ZLIB_FILEFUNC_MODE_EXISTING);
  ASSERT_NE(s, nullptr);
  unsigned char buf[8];
  EXPECT_EQ(f.zseek64_file(f.opaque, s, 2, ZLIB_FILEFUNC_SEEK_SET), 0);
  // From position 2 only two bytes are left, so a request for eight is cut short.
  EXPECT_EQ(f.zread_file(f.opaque, s, buf, 8), 2u);
  // Seeking beyond the end is allowed: the position becomes 4 + 10 = 14, and reading there gives
  // nothing and leaves it unchanged.
  EXPECT_EQ(f.zseek64_file(f.opaque, s, 10, ZLIB_FILEFUNC_SEEK_END), 0);
  EXPECT_EQ(f.zread_file(f.opaque, s, buf, 8), 0u);
  EXPECT_EQ(f.ztell64_file(f.opaque, s), 14u);
  EXPECT_EQ(f.zseek64_file(f.opaque, s, 0, 9), -1);
  EXPECT_EQ(f.zwrite_file(f.opaque, s, buf, 1), 0u);
  EXPECT_EQ(f.zclose_file(f.opaque, s), 0);
}

TEST_F(ArchiveFileTest, ExtractsOnlySafeNamesIntoExistingFolders) {
  // The process id keeps runs apart that share /tmp, so a file left by another run cannot fail the
  // checks below.
  std::string outside = "vm-zip-slip-" + std::to_string(::getpid());
  std::string path = MakePack("x.dat",
                              {{"ok.txt", "fine"},
                               {"../" + outside, "escaped"},
                               {"/tmp/" + outside, "absolute"},
                               {"a/../../" + outside, "sneaky"},
                               {"sub/in.txt", "needs sub"},
                               {"have/in.txt", "folder exists"}},
                              "pw");
  std::string target = dir_ / "out";
  // Extraction creates no folders. Only "have" exists beforehand, so sub/in.txt is skipped, and
  // with the three outside names refused two files remain.
  ASSERT_EQ(MakeDirectories((target + "/have").c_str()), 1);
  ArchiveFile pack;
  ASSERT_EQ(pack.Open(path.c_str(), "pw", 0), 1);
  // Without a password of its own, the call uses the one given to Open.
  EXPECT_EQ(pack.ExtractAll(target.c_str(), nullptr), 2);
  EXPECT_EQ(TempDir::Read(target + "/ok.txt"), "fine");
  EXPECT_EQ(TempDir::Read(target + "/have/in.txt"), "folder exists");
  // The target is one level below dir_, so both "../" and "a/../../" would land here.
  EXPECT_FALSE(platform::FileExists(dir_ / outside));
  EXPECT_FALSE(platform::FileExists("/tmp/" + outside));
  EXPECT_FALSE(platform::FileExists(target + "/sub/in.txt"));
  // A wrong password writes nothing.
  std::string other = dir_ / "out2";
  MakeDirectories(other.c_str());
  // A password passed here takes the place of the one from Open, which was right.
  EXPECT_EQ(pack.ExtractAll(other.c_str(), "bad"), 0);
}

TEST_F(ArchiveFileTest, VeryLongEntryNamesAreCutNotOverrun) {
  std::string longName(3000, 'n');
  std::string path = MakePack("long.dat", {{longName, "data"}}, nullptr);
  ArchiveFile pack;
  ASSERT_EQ(pack.Open(path.c_str(), nullptr, 0), 1);
  auto entries = pack.ListEntries();
  ASSERT_EQ(entries.size(), 1u);
  // A listed name holds at most 1023 characters, while lookups compare far fewer. Names that
  // differ only after character 259 are the same name to Read.
  EXPECT_EQ(entries[0].name, std::string(1023, 'n'));
  char buf[8];
  EXPECT_EQ(pack.Read(longName.c_str(), buf, sizeof buf), 4u);  // both sides cut to 259
}

// Two dots count only as a whole path part, with either slash. "a/.." is refused too, although it
// leads back to the folder itself, and so is a drive letter even without a slash after it.
TEST(EntryNames, SafeNamesStayBelowTheFolder) {
  for (const char* bad : {"", "/x", "\\x", "../x", "..\\x", "a/../../x", "a/..", "C:x", "c:\\x"})
    EXPECT_FALSE(zipsupport::IsSafeEntryName(bad)) << bad;
  for (const char* good : {"x", "a/b", "a..b", "..a/b", "a/.../b", "dir/"})
    EXPECT_TRUE(zipsupport::IsSafeEntryName(good)) << good;
}

}  // namespace
