#include <gtest/gtest.h>

#include "tests/engine/resources/PackFixture.h"

namespace {

class PackListTest : public PackFixture {};

TEST_F(PackListTest, FindsEntriesByAnyCaseAndSeparator) {
  MakePack("Game.Dat", {{"image/a.png", "png bytes"}, {"Config/Layout.ini", "[X]"}}, "pw");
  ASSERT_EQ(AttachPack("Game.Dat", "pw", 0), 1);
  EXPECT_EQ(Load("image/a.png"), "png bytes");
  EXPECT_EQ(Load("IMAGE\\A.PNG"), "png bytes");
  EXPECT_EQ(Load("config\\layout.INI"), "[X]");
  // Looked up again through the name cache.
  EXPECT_EQ(Load("Image/A.png"), "png bytes");
  EXPECT_EQ(Load("image/none.png"), "<null>");
  EXPECT_NE(Log().find("Can't find 'IMAGE\\NONE.PNG' from all packs."), std::string::npos);
}

TEST_F(PackListTest, DiskComesFirstAndAbsolutePathsNeverReachThePacks) {
  MakePack("Game.Dat", {{"same.txt", "from pack"}, {"only.txt", "pack only"}}, "pw");
  ASSERT_EQ(AttachPack("Game.Dat", "pw", 0), 1);
  dir_.Write("same.txt", "from disk");
  EXPECT_EQ(Load("same.txt"), "from disk");
  EXPECT_EQ(Load((dir_.Path() + "/only.txt").c_str()), "<null>");
  EXPECT_EQ(Load("only.txt", 1), "<null>");  // no-pack flag
  EXPECT_NE(Log().find("Can't find 'only.txt' from local disk."), std::string::npos);
  EXPECT_EQ(Load("only.txt"), "pack only");
}

TEST_F(PackListTest, AttachesOncePerPathAndSearchesInAttachOrder) {
  MakePack("One.dat", {{"shared.txt", "one"}}, "pw");
  MakePack("Two.dat", {{"shared.txt", "two"}, {"own.txt", "two own"}}, nullptr);
  EXPECT_EQ(AttachPack(nullptr, "pw", 0), 0);
  EXPECT_EQ(AttachPack("missing.dat", "pw", 0), 0);
  ASSERT_EQ(AttachPack("One.dat", "pw", 0), 1);
  EXPECT_EQ(AttachPack((dir_.Path() + "/one.DAT").c_str(), "pw", 0), 0);  // same pack, other spelling
  EXPECT_EQ(AttachPack((dir_.Path() + "\\One.dat").c_str(), "pw", 0), 0);
  ASSERT_EQ(AttachPack("Two.dat", nullptr, 1), 1);
  EXPECT_EQ(Load("shared.txt"), "one");
  EXPECT_EQ(Load("own.txt"), "two own");

  uint32_t size = 0;
  unsigned char* data = LoadFromPacks("shared.txt", &size, "two.dat");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), "two");
  FreeFileBuffer(data);
  EXPECT_EQ(LoadFromPacks("own.txt", &size, "One.dat"), nullptr);
  EXPECT_NE(Log().find("Can't find 'OWN.TXT' from packs '"), std::string::npos);
}

TEST_F(PackListTest, ADetachedPackIsStillSearchedUntilRemoved) {
  MakePack("Game.Dat", {{"a.txt", "alpha"}}, "pw");
  ASSERT_EQ(AttachPack("Game.Dat", "pw", 0), 1);
  EXPECT_EQ(DetachPack("game.dat", 0), 1);
  EXPECT_EQ(Load("a.txt"), "alpha");  // reopened for the search
  EXPECT_EQ(DetachPack("Game.Dat", 1), 1);
  EXPECT_EQ(Load("a.txt"), "<null>");
  EXPECT_EQ(DetachPack("Game.Dat", 1), 0);
  EXPECT_EQ(AttachPack("Game.Dat", "pw", 0), 1);  // may come back
}

TEST_F(PackListTest, AWrongPasswordFailsTheLoadAndStopsTheSearch) {
  MakePack("Locked.dat", {{"a.txt", "locked"}}, "right");
  MakePack("Open.dat", {{"a.txt", "open"}}, nullptr);
  ASSERT_EQ(AttachPack("Locked.dat", "wrong", 0), 1);
  ASSERT_EQ(AttachPack("Open.dat", nullptr, 0), 1);
  EXPECT_EQ(Load("a.txt"), "<null>");
  EXPECT_NE(Log().find("Can't load 'A.TXT' from packs '"), std::string::npos);
}

// Entries read ahead (three deciphered together, as a preload does) answer
// as the search would, once each, and never over what the search keeps to:
// disk first, the first pack, size caps, passwords, attached packs.
TEST_F(PackListTest, ReadAheadAnswersAsTheSearchWould) {
  const std::string longer(70000, 'L'), shorter = "s";
  MakePack("Game.Dat", {{"a.txt", longer}, {"b.txt", shorter}, {"shared.txt", "first"},
                        {"disk.txt", "from pack"}, {"cap.txt", "twelve bytes"}},
           "pw");
  MakePack("Other.dat", {{"shared.txt", "second"}, {"other.txt", "plain"}}, nullptr);
  MakePack("Locked.dat", {{"locked.txt", "locked"}}, "right");
  ASSERT_EQ(AttachPack("Game.Dat", "pw", 0), 1);
  ASSERT_EQ(AttachPack("Other.dat", nullptr, 1), 1);
  ASSERT_EQ(AttachPack("Locked.dat", "wrong", 0), 1);

  ReadAheadFromPacks({"a.txt", "B.TXT", "shared.txt", "other.txt", "disk.txt", "cap.txt",
                      "locked.txt", "missing.txt", dir_ / "a.txt", "a.txt"});
  dir_.Write("disk.txt", "from disk");
  EXPECT_EQ(Load("disk.txt"), "from disk");
  EXPECT_EQ(Load("a.txt"), longer);
  EXPECT_EQ(Load("b.txt"), shorter);
  EXPECT_EQ(Load("shared.txt"), "first");
  // Read ahead from the first pack that has it only: taken once, the name
  // is searched again, and the search answers the first pack again.
  EXPECT_EQ(Load("shared.txt"), "first");
  EXPECT_EQ(Load("other.txt"), "plain");
  uint32_t size = 0;
  EXPECT_EQ(LoadFileUpTo("cap.txt", &size, 11), nullptr);  // one byte over the cap
  EXPECT_NE(Log().find("Pack entry 'CAP.TXT': claimed size too large for the pack."), std::string::npos);
  EXPECT_EQ(Load("locked.txt"), "<null>");
  EXPECT_NE(Log().find("Pack entry 'LOCKED.TXT': wrong password."), std::string::npos);
  EXPECT_EQ(Load("missing.txt"), "<null>");
  EXPECT_EQ(Load("a.txt"), longer);  // the search itself, once the read-ahead is taken

  // Attaching or detaching drops what was read ahead.
  ReadAheadFromPacks({"b.txt", "other.txt"});
  ASSERT_EQ(DetachPack("Other.dat", 1), 1);
  EXPECT_EQ(Load("other.txt"), "<null>");
  ReadAheadFromPacks({"b.txt"});
  ASSERT_EQ(DetachPack("Game.Dat", 1), 1);
  EXPECT_EQ(Load("b.txt"), "<null>");
  DropReadAhead();
}

}  // namespace
