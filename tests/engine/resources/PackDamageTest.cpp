// Damaged and lying packs: every such read fails cleanly.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/resources/PackFixture.h"

namespace {

using testing_support::TempDir;

// The helpers patch a finished pack without changing its length. They rely on the zip layout: in
// the local header the compressed size is at 18, the uncompressed size at 22, the name length at
// 26 and the extra field's length at 28; in a directory record the uncompressed size is at 24.
class PackDamageTest : public PackFixture {
 protected:
  // Offsets of the fields of the first local header and of the first
  // central directory record.
  static size_t CentralDirectory(const std::string& zip) { return zip.find("PK\x01\x02"); }

  // Writes the value low byte first, as zip stores it: 1001 is 0x3E9 and becomes E9 03 00 00.
  static void Put32(std::string& zip, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  }

  std::string Rewrite(const std::string& name, const std::string& bytes) { return dir_.Write(name, bytes); }

  // Flips one byte in the middle of the first entry's data.
  std::string FlipData(const std::string& packPath) {
    std::string zip = TempDir::Read(packPath);
    // Each byte goes through uint8_t because char may be signed, and a byte above 0x7F would then
    // fill the upper bits with ones.
    uint16_t nameLength = static_cast<uint8_t>(zip[26]) | static_cast<uint8_t>(zip[27]) << 8;
    uint16_t extraLength = static_cast<uint8_t>(zip[28]) | static_cast<uint8_t>(zip[29]) << 8;
    uint32_t compressed;
    std::memcpy(&compressed, zip.data() + 18, 4);
    size_t data = 30 + nameLength + extraLength;
    // The entry needs at least 13 bytes of data, or the offset falls behind it. For the stored
    // entry of 3004 bytes it is 1502 + 6 = 1508, where an 's' becomes 'S'.
    zip[data + compressed / 2 + 6] ^= 0x20;
    return zip;
  }
};

TEST_F(PackDamageTest, AFlippedByteInAnEncryptedEntryFailsTheRead) {
  std::string text(5000, 'e');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + (i * 7) % 26);
  std::string path = MakePack("enc.dat", {{"e.txt", text}}, "pw");
  Rewrite("enc.dat", FlipData(path));
  ArchiveFile pack;
  // Opening succeeds although the data is damaged; the flipped byte shows only when the entry is
  // read.
  ASSERT_EQ(pack.Open(path.c_str(), "pw", 0), 1);
  std::string buf(text.size(), '\0');
  EXPECT_EQ(pack.Read("e.txt", buf.data(), static_cast<uint32_t>(buf.size())), 0u);
  EXPECT_EQ(pack.TestAll().size(), 1u);
  ASSERT_EQ(AttachPack("enc.dat", "pw", 0), 1);
  EXPECT_EQ(Load("e.txt"), "<null>");
  ReadAheadFromPacks({"e.txt"});  // read ahead and deciphered with others: the same refusal
  EXPECT_EQ(Load("e.txt"), "<null>");
}

TEST_F(PackDamageTest, AFlippedByteInAStoredEntryFailsTheChecksum) {
  // A stored (uncompressed) entry, as Info-ZIP writes with -0.
  if (std::system("command -v zip >/dev/null 2>&1") != 0) GTEST_SKIP() << "zip is not installed";
  dir_.Write("src/s.txt", std::string(3000, 's') + "tail");
  std::string cmd = "cd '" + dir_.Path() + "/src' && zip -q -0 ../stored.zip s.txt";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::string path = dir_ / "stored.zip";
  ASSERT_EQ(AttachPack("stored.zip", nullptr, 1), 1);
  // Loaded once undamaged, 3000 + 4 bytes, so the refusal below comes from the flipped byte. On
  // disk the source lies in src/, so this name is found only in the pack.
  EXPECT_EQ(Load("s.txt").size(), 3004u);
  // The file changes while the pack stays attached, so the next Load must read the data again to
  // notice.
  Rewrite("stored.zip", FlipData(path));
  EXPECT_EQ(Load("s.txt"), "<null>");
  EXPECT_NE(Log().find("Can't load 'S.TXT' from packs '"), std::string::npos);
  ReadAheadFromPacks({"s.txt"});
  EXPECT_EQ(Load("s.txt"), "<null>");
}

TEST_F(PackDamageTest, AnEntryClaimingFourGigabytesIsRefused) {
  std::string path = MakePack("big.dat", {{"big.bin", "small really"}}, nullptr);
  std::string zip = TempDir::Read(path);
  size_t central = CentralDirectory(zip);
  // Without a match, central + 24 would wrap round to 23 and the patch would land in the local
  // header.
  ASSERT_NE(central, std::string::npos);
  // Both headers get the same claim, so the refusal cannot come from the two disagreeing.
  Put32(zip, 22, 0xFFFFFFFFu);            // local header: uncompressed size
  Put32(zip, central + 24, 0xFFFFFFFFu);  // central directory: uncompressed size
  Rewrite("big.dat", zip);
  ArchiveFile pack;
  ASSERT_EQ(pack.Open(path.c_str(), nullptr, 0), 1);
  char buf[64];
  EXPECT_EQ(pack.Read("big.bin", buf, sizeof buf), 0u);
  ASSERT_EQ(AttachPack("big.dat", nullptr, 0), 1);
  EXPECT_EQ(Load("big.bin"), "<null>");
}

TEST_F(PackDamageTest, ASizeOtherThanTheDataIsAFailure) {
  // Claimed sizes one above and one below the data, plain and encrypted.
  for (uint32_t claimed : {1001u, 999u}) {
    // The cast gives both elements the type const char*; a bare nullptr beside "pw" would leave
    // the braced list without one common type.
    for (const char* password : {static_cast<const char*>(nullptr), "pw"}) {
      std::string path = MakePack("short.dat", {{"s.bin", std::string(1000, 'x')}}, password);
      std::string zip = TempDir::Read(path);
      size_t central = CentralDirectory(zip);
      Put32(zip, 22, claimed);
      Put32(zip, central + 24, claimed);
      Rewrite("short.dat", zip);
      ASSERT_EQ(AttachPack("short.dat", password, 0), 1);
      EXPECT_EQ(Load("s.bin"), "<null>") << claimed << (password ? " encrypted" : "");
      // The next round writes short.dat anew with other claims, so this pack is detached first and
      // each Load meets just one.
      DetachAllPacks();
    }
  }
}

TEST_F(PackDamageTest, ATruncatedPackDoesNotAttach) {
  std::string path = MakePack("cut.dat", {{"a.txt", "abc"}}, nullptr);
  std::string zip = TempDir::Read(path);
  // A zip's end record, which leads a reader to the directory, is at the tail, so the first half
  // of the file no longer has it.
  Rewrite("cut.dat", zip.substr(0, zip.size() / 2));
  EXPECT_EQ(AttachPack("cut.dat", nullptr, 0), 0);
  ArchiveFile pack;
  EXPECT_EQ(pack.Open(path.c_str(), nullptr, 0), 0);
}

}  // namespace
