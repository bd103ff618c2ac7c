// Packs and Info-ZIP understand each other, with a password both ways.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/resources/PackFixture.h"

namespace {

using testing_support::TempDir;

// Drives the packtool program and Info-ZIP through the shell inside the test's temporary folder,
// then reads the same packs back through the engine's own loading calls.
class PackInteropTest : public PackFixture {
 protected:
  void SetUp() override {
    PackFixture::SetUp();
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so a machine without
    // Info-ZIP skips before PACKTOOL is even looked at.
    if (std::system("command -v zip >/dev/null 2>&1 && command -v unzip >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "Info-ZIP zip and unzip are not installed";
    const char* tool = std::getenv("PACKTOOL");
    // The fatal assert must come before the assignment, since building a std::string from a null
    // pointer is undefined.
    ASSERT_NE(tool, nullptr);
    packtool_ = tool;
  }
  // Each call starts its own shell, so a cd or a variable set in one command is gone in the next.
  // The result is the raw status of std::system, which the tests only compare with 0.
  int Run(const std::string& command) { return std::system(("cd '" + dir_.Path() + "' && " + command).c_str()); }

  std::string packtool_;
};

// Repeatable noise: the same n gives the same bytes, so a test can build its expected data again
// instead of keeping it. The first step turns x into 3554416254, whose top byte is 0xD3.
std::string Binary(size_t n) {
  std::string bytes(n, '\0');
  uint32_t x = 12345;
  for (char& c : bytes) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  return bytes;
}

TEST_F(PackInteropTest, APackBuiltByPacktoolPassesUnzipWithThePassword) {
  dir_.Write("src/config/Game.xml", "<resources name=\"game\"/>");
  dir_.Write("src/image/tile.png", Binary(70000));
  dir_.Write("src/readme.txt", std::string(20000, 'r'));
  ASSERT_EQ(Run("PW_FILE_SECRET=s3cret '" + packtool_ + "' --password-env PW_FILE_SECRET build Game.Dat src"), 0);
  EXPECT_EQ(Run("unzip -qq -P s3cret -t Game.Dat"), 0);
  // A wrong password has to fail, or the passing check above would not show that the entries are
  // encrypted.
  EXPECT_NE(Run("unzip -qq -P wrong -t Game.Dat >/dev/null 2>&1"), 0);
  ASSERT_EQ(Run("mkdir x && cd x && unzip -qq -P s3cret ../Game.Dat"), 0);
  EXPECT_EQ(TempDir::Read(dir_ / "x/image/tile.png"), Binary(70000));
  // And the engine reads it back.
  ASSERT_EQ(AttachPack("Game.Dat", "s3cret", 0), 1);
  // The source lies under src/, so no loose file answers to this name and the bytes must come from
  // the pack.
  EXPECT_EQ(Load("IMAGE\\TILE.PNG"), Binary(70000));
}

TEST_F(PackInteropTest, APackMadeByZipIsReadBackByteExact) {
  dir_.Write("src/data/a.bin", Binary(123457));
  dir_.Write("src/data/b.txt", "plain text\n");
  dir_.Write("src/top.ini", "[GAME]\nSND=1\n");
  // Zipping from inside src keeps that folder out of the entry names. With -r, zip also stores an
  // entry for the data folder itself.
  ASSERT_EQ(Run("cd src && zip -q -r -P zipPW ../Sound.dat data top.ini"), 0);
  // Attaching answers 1 even with a wrong password, as PackListTest shows, so it is the loads
  // below that prove the password.
  ASSERT_EQ(AttachPack("Sound.dat", "zipPW", 0), 1);
  EXPECT_EQ(Load("data/a.bin"), Binary(123457));
  EXPECT_EQ(Load("DATA\\B.TXT"), "plain text\n");
  EXPECT_EQ(Load("top.ini"), "[GAME]\nSND=1\n");

  // echo ends the file with a newline, so this passes only if the line end is not taken as part of
  // the password.
  ASSERT_EQ(Run("echo zipPW > pw.txt && '" + packtool_ + "' --password-file pw.txt test Sound.dat >/dev/null"), 0);
  ASSERT_EQ(Run("'" + packtool_ + "' --password zipPW extract Sound.dat out >/dev/null"), 0);
  EXPECT_EQ(TempDir::Read(dir_ / "out/data/a.bin"), Binary(123457));
  EXPECT_EQ(TempDir::Read(dir_ / "out/top.ini"), "[GAME]\nSND=1\n");
  EXPECT_NE(Run("'" + packtool_ + "' --password nope test Sound.dat 2>/dev/null"), 0);
}

TEST_F(PackInteropTest, PacktoolBuildsAPackFromAResourceIndex) {
  dir_.Write("res/Game.xml",
             "<resources name=\"game\">\n"
             "  <package filename=\"Other.dat\"/>\n"
             "  <texture resname=\"bg\" filename=\"img/bg.png\"/>\n"
             "  <effect resname=\"snd\" filename=\"snd/click.wav\"/>\n"
             "</resources>\n");
  dir_.Write("res/img/bg.png", Binary(5000));
  dir_.Write("res/snd/click.wav", Binary(3000));
  dir_.Write("res/unlisted.txt", "not packed");
  // Other.dat does not exist, yet the build succeeds: a package element names no file to pack.
  ASSERT_EQ(Run("VM_PACK_PASSWORD=idx '" + packtool_ + "' index Game.Dat res/Game.xml"), 0);
  EXPECT_EQ(Run("unzip -qq -P idx -t Game.Dat"), 0);
  ASSERT_EQ(AttachPack("Game.Dat", "idx", 0), 1);
  EXPECT_EQ(Load("game.xml").substr(0, 10), "<resources");
  EXPECT_EQ(Load("img/bg.png"), Binary(5000));
  EXPECT_EQ(Load("snd/click.wav"), Binary(3000));
  // Asks the packs directly, with no disk lookup, and shows that only listed files went in.
  EXPECT_EQ(LoadFromPacks("unlisted.txt", nullptr), nullptr);
}

TEST_F(PackInteropTest, PacktoolIndexSkipsPathsOutsideTheFolderAndFailsOnAMissingFile) {
  dir_.Write("res/Game.xml",
             "<resources name=\"game\">\n"
             "  <texture resname=\"up\" filename=\"../secret.txt\"/>\n"
             "  <texture resname=\"none\" filename=\"\"/>\n"
             "  <texture resname=\"bg\" filename=\"img/bg.png\"/>\n"
             "</resources>\n");
  dir_.Write("secret.txt", "outside");
  dir_.Write("res/img/bg.png", Binary(500));
  // Skipped paths are only reported on stderr; the exit status stays 0.
  ASSERT_EQ(Run("'" + packtool_ + "' index Game.Dat res/Game.xml 2>err.txt"), 0);
  const std::string err = TempDir::Read(dir_ / "err.txt");
  EXPECT_NE(err.find("outside the index's folder is skipped: ../secret.txt"), std::string::npos) << err;
  EXPECT_NE(err.find("without a file name is skipped"), std::string::npos) << err;
  ASSERT_EQ(AttachPack("Game.Dat", nullptr, 0), 1);
  EXPECT_EQ(Load("img/bg.png"), Binary(500));
  DetachAllPacks();
  ArchiveFile packed;
  ASSERT_EQ(packed.Open((dir_ / "Game.Dat").c_str(), nullptr, 0), 1);
  std::vector<std::string> names;
  for (const ArchiveEntryInfo& entry : packed.ListEntries()) names.push_back(entry.name);
  // Comparing the whole list also checks order and count: the index comes first, and neither
  // skipped element left an entry.
  EXPECT_EQ(names, (std::vector<std::string>{"Game.xml", "img/bg.png"}));
  packed.Close(nullptr);

  // Unlike a skipped path, a listed file that cannot be read fails the whole command.
  dir_.Write("res/Game.xml", "<resources><effect resname=\"gone\" filename=\"snd/gone.wav\"/></resources>");
  EXPECT_NE(Run("'" + packtool_ + "' index Game.Dat res/Game.xml 2>err.txt"), 0);
  EXPECT_NE(TempDir::Read(dir_ / "err.txt").find("cannot add snd/gone.wav"), std::string::npos);
  EXPECT_NE(Run("'" + packtool_ + "' index Game.Dat res/Missing.xml 2>/dev/null"), 0);
}

}  // namespace
