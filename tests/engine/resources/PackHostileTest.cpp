// Packs and files made to hurt: links in the target folder, entries sharing
// data, lying sizes, repeated names, FIFOs, and what packtool says of them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Settings.h"
#include "engine/resources/IniFile.h"
#include "platform/FileSystem.h"
#include "tests/engine/resources/PackFixture.h"
#include "tests/engine/resources/RawZip.h"

namespace {

using testing_support::RawZip;
using testing_support::TempDir;

class PackHostileTest : public PackFixture {
 protected:
  // Every file entry named once, all sharing the first one's local header.
  std::string OverlappingPack(int entries) {
    RawZip zip;
    size_t shared = zip.AddData("k.bin", std::string(1 << 20, '\0'));
    for (int i = 0; i < entries; ++i) zip.AddRecord(shared, std::string(1, static_cast<char>('a' + i)) + ".bin");
    return dir_.Write("overlap.dat", zip.Bytes());
  }
};

TEST_F(PackHostileTest, ExtractionNeverFollowsALinkInTheTargetFolder) {
  dir_.Write("outside/victim.txt", "keep");
  std::string out = dir_ / "out";
  ASSERT_EQ(MakeDirectories((out + "/Real").c_str()), 1);
  ASSERT_EQ(symlink((dir_ / "outside").c_str(), (out + "/sub").c_str()), 0);
  ASSERT_EQ(symlink((dir_ / "outside/victim.txt").c_str(), (out + "/file.txt").c_str()), 0);
  std::string path = MakePack("links.dat",
                              {{"sub/x", "through the link"},
                               {"SUB/y", "through the link by case"},
                               {"sub/deeper/z", "below the link"},
                               {"file.txt", "over the linked file"},
                               {"real/in.txt", "into the existing folder by case"},
                               {"new/ok.txt", "a new folder"}},
                              nullptr);
  for (bool makeFolders : {false, true}) {
    SCOPED_TRACE(makeFolders ? "folders made" : "existing folders only");
    ArchiveFile pack;
    ASSERT_EQ(pack.Open(path.c_str(), nullptr, 0), 1);
    ArchiveExtraction result = pack.Extract(out.c_str(), nullptr, makeFolders);
    EXPECT_EQ(result.files, 6);
    EXPECT_EQ(result.written, makeFolders ? 2 : 1);
    std::string said;
    for (const ArchiveEntryProblem& problem : result.problems) said += problem.name + ": " + problem.reason + "\n";
    for (const char* name : {"sub/x", "SUB/y", "sub/deeper/z", "file.txt"})
      EXPECT_NE(said.find(std::string(name) + ": a symbolic link is in its path"), std::string::npos) << said;
    EXPECT_EQ(TempDir::Read(out + "/Real/in.txt"), "into the existing folder by case");
    EXPECT_EQ(platform::ListDirectory(dir_ / "outside").size(), 1u);
    EXPECT_EQ(TempDir::Read(dir_ / "outside/victim.txt"), "keep");
  }
  EXPECT_EQ(TempDir::Read(out + "/new/ok.txt"), "a new folder");
}

TEST_F(PackHostileTest, EntriesSharingDataRefuseThePack) {
  std::string path = OverlappingPack(10);
  ArchiveFile pack;
  EXPECT_EQ(pack.Open(path.c_str(), nullptr, 0), 0);
  EXPECT_STREQ(pack.GetLastError(), "overlapped entries");
  std::string bytes = TempDir::Read(path);
  EXPECT_EQ(pack.OpenMemory(bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr), 0);
  EXPECT_EQ(AttachPack("overlap.dat", nullptr, 0), 0);
  EXPECT_NE(Log().find("overlapped entries"), std::string::npos);
  std::string said;
  EXPECT_EQ(Packtool("test overlap.dat", &said), 1);
  EXPECT_NE(said.find("cannot open overlap.dat: overlapped entries"), std::string::npos) << said;
  EXPECT_EQ(Packtool("extract overlap.dat x", &said), 1);
  EXPECT_EQ(platform::FileSize(dir_ / "x/a.bin"), -1);

  // One record per header is an ordinary pack (the boundary: adjacent, not overlapping).
  RawZip plain;
  plain.AddRecord(plain.AddData("a.bin", "first"), "a.bin");
  plain.AddRecord(plain.AddData("b.bin", "second"), "b.bin");
  dir_.Write("plain.dat", plain.Bytes());
  ASSERT_EQ(AttachPack("plain.dat", nullptr, 0), 1);
  EXPECT_EQ(Load("b.bin"), "second");
}

TEST_F(PackHostileTest, ExtractionAndTestStopAtThePacksTotalSize) {
  // Each claim alone passes the per-entry check; together they pass what a
  // pack of this size can hold, so the second is not even inflated.
  std::string path = MakePack("claims.dat", {{"a.bin", "aaaa"}, {"b.bin", "bbbb"}}, nullptr);
  std::string zip = TempDir::Read(path);
  const uint64_t claim = zip.size() * 1100 / 2 + 4096;
  for (size_t at = zip.find("PK\x01\x02"); at != std::string::npos; at = zip.find("PK\x01\x02", at + 4))
    for (int i = 0; i < 4; ++i) zip[at + 24 + i] = static_cast<char>((claim >> (8 * i)) & 0xFF);
  dir_.Write("claims.dat", zip);
  ArchiveFile pack;
  ASSERT_EQ(pack.Open(path.c_str(), nullptr, 0), 1);
  auto problems = pack.TestAll();
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].reason, "damaged data");
  EXPECT_EQ(problems[1].reason, "the pack's total size limit is reached");
  ArchiveExtraction result = pack.Extract((dir_ / "out").c_str(), nullptr, true);
  ASSERT_EQ(result.problems.size(), 2u);
  EXPECT_EQ(result.problems[1].reason, "the pack's total size limit is reached");
}

TEST_F(PackHostileTest, ARepeatedNameGivesTheFirstEntryEverywhere) {
  RawZip zip;
  zip.AddRecord(zip.AddData("dup.txt", "first"), "dup.txt");
  zip.AddRecord(zip.AddData("DUP.TXT", "second"), "DUP.TXT");
  dir_.Write("dup.dat", zip.Bytes());
  ArchiveFile pack;
  ASSERT_EQ(pack.Open((dir_ / "dup.dat").c_str(), nullptr, 0), 1);
  ArchiveExtraction result = pack.Extract((dir_ / "out").c_str(), nullptr, true);
  EXPECT_EQ(result.written, 1);
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_EQ(result.problems[0].name, "DUP.TXT");
  EXPECT_EQ(TempDir::Read(dir_ / "out/dup.txt"), "first");
  ASSERT_EQ(AttachPack("dup.dat", nullptr, 0), 1);
  EXPECT_EQ(Load("Dup.Txt"), "first");
}

TEST_F(PackHostileTest, PacktoolSaysEachEntryItRefusesAndWhy) {
  // The encryption header checks a password against one byte, so about one
  // pack in 128 lets "wrong" past it for one of the two entries and their
  // data then fail as damaged. Such a pack is made again: this test is about
  // what is said of a refused password.
  for (int attempt = 0; attempt < 64; ++attempt) {
    MakePack("pw.dat", {{"ok.txt", "fine"}, {"../escape.txt", "no"}}, "right");
    ArchiveFile pack;
    ASSERT_EQ(pack.Open((dir_ / "pw.dat").c_str(), "wrong", 0), 1);
    int refused = 0;
    for (const ArchiveEntryProblem& problem : pack.TestAll()) refused += problem.reason == "wrong password";
    if (refused == 2) break;
  }
  std::string said;
  EXPECT_EQ(Packtool("--password wrong test pw.dat", &said), 1);
  EXPECT_NE(said.find("failed: ok.txt (wrong password)"), std::string::npos) << said;
  EXPECT_EQ(said.find("damaged"), std::string::npos) << said;
  EXPECT_EQ(Packtool("--password wrong extract pw.dat out", &said), 1);
  EXPECT_NE(said.find("not extracted: ok.txt (wrong password)"), std::string::npos) << said;
  EXPECT_EQ(Packtool("--password right extract pw.dat out", &said), 1);
  EXPECT_NE(said.find("not extracted: ../escape.txt (unsafe name)"), std::string::npos) << said;
  EXPECT_NE(said.find("1 of 2 files written"), std::string::npos) << said;
  EXPECT_EQ(TempDir::Read(dir_ / "out/ok.txt"), "fine");
  // The engine's look-up says the same in its log.
  ASSERT_EQ(AttachPack("pw.dat", "wrong", 0), 1);
  EXPECT_EQ(Load("ok.txt"), "<null>");
  EXPECT_NE(Log().find("Pack entry 'OK.TXT': wrong password."), std::string::npos) << Log();
}

// Entry names are the pack's bytes: packtool shows their control bytes
// escaped, as the log does, so a name can neither fake a line of the
// listing or of a refusal nor send the terminal an escape sequence. Each
// command prints its own lines and no byte below 0x20 but their ends.
TEST_F(PackHostileTest, PacktoolShowsControlBytesInNamesEscaped) {
  const std::string forged = "a.txt\n         4          4 00000000 - forged.txt";
  const std::string titled = "\x1B]0;owned\x07" "b.txt";
  RawZip zip;
  zip.AddRecord(zip.AddStored(forged, "aaaa"), forged);
  zip.AddRecord(zip.AddStored(titled, "bbbb"), titled);
  std::string bytes = zip.Bytes();
  bytes[bytes.find("bbbb")] = 'x';  // the second entry's data no longer matches its checksum
  dir_.Write("names.dat", bytes);
  const std::string forgedShown = "a.txt\\n         4          4 00000000 - forged.txt";
  const std::string titledShown = "\\x1B]0;owned\\x07b.txt";
  struct Row {
    const char* command;
    std::vector<std::string> lines;  // each printed line contains its text, in turn
  } rows[] = {
      {"list names.dat", {" " + forgedShown, " " + titledShown}},
      {"test names.dat", {"failed: " + titledShown + " ("}},
      {"extract names.dat out", {"not extracted: " + titledShown + " (", "files written"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    std::string said;
    Packtool(row.command, &said);
    std::vector<std::string> lines;
    for (size_t at = 0, end; at < said.size(); at = end + 1) {
      end = said.find('\n', at);
      if (end == std::string::npos) end = said.size();
      lines.push_back(said.substr(at, end - at));
    }
    EXPECT_EQ(row.lines.size(), lines.size()) << said;
    for (size_t i = 0; i < std::min(lines.size(), row.lines.size()); ++i)
      EXPECT_NE(std::string::npos, lines[i].find(row.lines[i])) << lines[i];
    EXPECT_EQ(0, std::count_if(said.begin(), said.end(),
                               [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; }))
        << "raw control bytes in: " << said;
  }
}

TEST_F(PackHostileTest, ADirectoryPastItsSixteenBitCountIsReadToItsEnd) {
  // Without a zip64 record the end record's count keeps the low 16 bits of
  // the entries' number: 65535 fits, 65536 says 0, 65539 says 3.
  auto name = [](int i) {
    char text[16];
    std::snprintf(text, sizeof text, "d%05d", i);
    return std::string(text);
  };
  // The walk past the count finds each next header after the name, the
  // extra field and the entry comment of the one before.
  struct Row {
    int entries;
    const char* comment;
  };
  std::string bytes;
  for (const Row& row : {Row{65535, ""}, Row{65536, ""}, Row{65539, "a comment"}}) {
    const int entries = row.entries;
    RawZip zip;
    for (int i = 0; i < entries; ++i) zip.AddRecord(zip.AddStored(name(i), "x"), name(i), row.comment);
    bytes = zip.Bytes();
    const std::string path = dir_.Write("many.dat", bytes);
    ArchiveFile pack;
    ASSERT_EQ(pack.Open(path.c_str(), nullptr, 0), 1) << entries;
    const std::vector<ArchiveEntryInfo> list = pack.ListEntries();
    ASSERT_EQ(static_cast<size_t>(entries), list.size()) << row.comment;
    EXPECT_EQ(name(entries - 1), list.back().name);
    EXPECT_TRUE(pack.TestAll().empty()) << entries;
  }
  std::string said;
  EXPECT_EQ(Packtool("extract many.dat out", &said), 0) << said;
  EXPECT_NE(said.find("65539 of 65539 files written"), std::string::npos) << said;
  EXPECT_EQ(TempDir::Read(dir_ / "out/d65538"), "x");

  // A directory header past the count that cannot be read: what follows it
  // is said to be left, and packtool fails.
  const size_t record = bytes.rfind(name(65537)) - 46;
  bytes.replace(record, 4, "XXXX");
  dir_.Write("many.dat", bytes);
  for (const char* command : {"list many.dat", "test many.dat", "extract many.dat out2"}) {
    EXPECT_EQ(Packtool(command, &said), 1) << command;
    EXPECT_NE(said.find("(directory) (the directory cannot be read to its end; the entries after this point are "
                        "left)"),
              std::string::npos)
        << command << ": " << said;
    // The listing shows the entries before the cut, and only those.
    if (std::string(command).rfind("list", 0) == 0) {
      EXPECT_NE(said.find(" d65536\n"), std::string::npos);
      EXPECT_EQ(said.find(" d65537\n"), std::string::npos);
    }
  }
  EXPECT_NE(said.find("65537 of 65537 files written"), std::string::npos) << said;
}

TEST_F(PackHostileTest, AFifoOrDeviceIsRefusedWithoutWaiting) {
  // Before the fix each open below waited forever for a writer.
  alarm(30);
  for (const char* name : {"fifo.dat", "Config.ini", "fifo.ini"})
    ASSERT_EQ(mkfifo((dir_ / name).c_str(), 0600), 0) << name;
  ArchiveFile pack;
  EXPECT_EQ(pack.Open((dir_ / "fifo.dat").c_str(), nullptr, 0), 0);
  EXPECT_EQ(AttachPack("fifo.dat", nullptr, 0), 0);
  EXPECT_EQ(Load("fifo.dat", 1), "<null>");
  EXPECT_EQ(Load("/dev/zero"), "<null>");
  unsetenv(kPackPasswordEnv);
  EXPECT_EQ(GetPackPassword(), "");
  IIniFile* ini = CreateIniFile();
  EXPECT_EQ(ini->LoadFile("fifo.ini", 0), 0);
  ini->Release();
  alarm(0);
}

TEST_F(PackHostileTest, AnIniFileIsReadUpToFourMebibytes) {
  const std::string head = "[FRAMEWORK]\nPackPassword = big\n;";
  unsetenv(kPackPasswordEnv);
  dir_.Write("Config.ini", head + std::string(kMaxIniFileSize - head.size(), 'x'));
  EXPECT_EQ(GetPackPassword(), "big");
  IIniFile* ini = CreateIniFile();
  EXPECT_EQ(ini->LoadFile("Config.ini", 0), 1);
  dir_.Write("Config.ini", head + std::string(kMaxIniFileSize - head.size() + 1, 'x'));
  EXPECT_EQ(GetPackPassword(), "");
  ini->Reset();
  EXPECT_EQ(ini->LoadFile("Config.ini", 0), 0);
  ini->Release();
  EXPECT_NE(Log().find("is too large: 4194305 bytes, at most 4194304 are read."), std::string::npos) << Log();
}

}  // namespace
