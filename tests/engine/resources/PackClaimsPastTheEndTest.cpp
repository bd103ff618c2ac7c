// Entries whose local header or data a pack places past its own end: each
// is refused for that before any of it is read, and no number the pack
// claims makes the reader work longer. The work is counted as the reads the
// engine asks of the system: this test is linked with pread wrapped
// (-Wl,--wrap=pread), the one call the pack reader reads a file with.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/resources/PackFixture.h"
#include "tests/engine/resources/RawZip.h"

extern "C" ssize_t __real_pread(int fd, void* buffer, size_t count, off_t offset);

namespace {

long preads = 0;

}  // namespace

extern "C" ssize_t __wrap_pread(int fd, void* buffer, size_t count, off_t offset) {
  ++preads;
  return __real_pread(fd, buffer, count, offset);
}

namespace {

using testing_support::RawZip;
using testing_support::TempDir;

constexpr char kPastEnd[] = "runs past the end of the pack";
constexpr char kEntriesLeft[] = "the directory cannot be read to its end; the entries after this point are left";
// A pack of a few hundred bytes fits one window of the reader: each opening
// of it in the tests below reads it whole once (there are two), and what
// lies past its end costs no read at all.
constexpr long kMostReads = 8;

void Put(std::string& bytes, size_t at, uint64_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The offset of the pack's one directory record.
size_t Record(const std::string& pack) { return pack.find("PK\x01\x02"); }

// A pack of one stored entry "e.txt" whose local header and data lie at the
// file's very end, after the end record: its data reach exactly that end.
std::string EntryAtTheEnd(const std::string& data) {
  RawZip zip;
  zip.AddRecord(zip.AddStored("e.txt", data), "e.txt");
  const std::string bytes = zip.Bytes();
  std::string pack = bytes + bytes.substr(0, 30 + 5 + data.size());
  Put(pack, Record(pack) + 42, bytes.size(), 4);
  return pack;
}

std::string WithoutItsLastByte(std::string pack) {
  pack.pop_back();
  return pack;
}

std::string WithHeaderAt(std::string pack, uint64_t offset) {
  Put(pack, Record(pack) + 42, offset, 4);
  return pack;
}

class PackClaimsPastTheEndTest : public PackFixture {};

TEST_F(PackClaimsPastTheEndTest, AnEntryPastThePacksEndIsRefusedAtOnce) {
  const std::string whole = EntryAtTheEnd("tail data");
  const std::string empty = EntryAtTheEnd("");
  struct Row {
    const char* what;
    std::string pack;
    const char* problem;  // the entry refused, or null: the entry reads as data
    const char* reason;
    const char* data;
  };
  const Row rows[] = {
      {"data reaching exactly the end", whole, nullptr, nullptr, "tail data"},
      {"data reaching one byte past the end", WithoutItsLastByte(whole), "e.txt", kPastEnd, nullptr},
      {"an empty entry's header at the last offset that holds it", empty, nullptr, nullptr, ""},
      {"the header at the first offset that cannot hold it", WithoutItsLastByte(empty), "e.txt", kPastEnd, nullptr},
      {"the header at the end", WithHeaderAt(whole, whole.size()), "e.txt", kPastEnd, nullptr},
      {"the header 88 MB past the end", WithHeaderAt(whole, 88'000'000), "e.txt", kPastEnd, nullptr},
      {"the header at the largest offset", WithHeaderAt(whole, 0xFFFFFFFE), "e.txt", kPastEnd, nullptr},
  };
  std::vector<long> reads;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string out = dir_ / ("out" + std::to_string(reads.size()));
    const std::string path = dir_.Write("p.dat", row.pack);
    preads = 0;
    {
      ArchiveFile pack;
      ASSERT_EQ(1, pack.Open(path.c_str(), nullptr, 0));
      const std::vector<ArchiveEntryProblem> problems = pack.TestAll();
      const ArchiveExtraction extracted = pack.Extract(out.c_str(), nullptr, true);
      if (row.problem) {
        EXPECT_EQ(1u, problems.size());
        for (const ArchiveEntryProblem& problem : problems) {
          EXPECT_EQ(row.problem, problem.name);
          EXPECT_EQ(row.reason, problem.reason);
        }
        EXPECT_EQ(1u, extracted.problems.size());
        for (const ArchiveEntryProblem& problem : extracted.problems) EXPECT_EQ(row.reason, problem.reason);
        EXPECT_EQ(0, extracted.written);
      } else {
        EXPECT_TRUE(problems.empty()) << problems[0].reason;
        EXPECT_EQ(1, extracted.written);
        EXPECT_EQ(row.data, TempDir::Read(out + "/e.txt"));
      }
      EXPECT_EQ(1u, pack.ListEntries().size());
    }
    ASSERT_EQ(1, AttachPack("p.dat", nullptr, 0));
    uint32_t size = 0;
    unsigned char* data = LoadFromPacks("e.txt", &size);
    EXPECT_EQ(row.problem == nullptr, data != nullptr);
    if (data && row.data) {
      EXPECT_EQ(row.data, std::string(reinterpret_cast<char*>(data), size));
    }
    FreeFileBuffer(data);
    DetachAllPacks();
    reads.push_back(preads);
    EXPECT_LE(preads, kMostReads);

    // The same pack held in memory says the same.
    ArchiveFile held;
    ASSERT_EQ(1, held.OpenMemory(row.pack.data(), static_cast<uint32_t>(row.pack.size()), nullptr));
    const std::vector<ArchiveEntryProblem> problems = held.TestAll();
    EXPECT_EQ(row.problem ? 1u : 0u, problems.size());
    if (row.problem && !problems.empty()) {
      EXPECT_EQ(row.reason, problems[0].reason);
    }
  }
  // The work does not grow with the offset claimed.
  EXPECT_EQ(reads[4], reads[5]);
  EXPECT_EQ(reads[4], reads[6]);

  dir_.Write("far.dat", rows[5].pack);
  std::string said;
  EXPECT_EQ(1, Packtool("test far.dat", &said));
  EXPECT_NE(std::string::npos, said.find(std::string("failed: e.txt (") + kPastEnd + ")")) << said;
}

// A directory record may claim up to 64 KiB of extra field, which the
// reader walks a few bytes at a time (what lies past the pack's end reads
// as zeros, an empty field): past the end each of those reads finds
// nothing, at no cost. The entry itself is whole and reads.
TEST_F(PackClaimsPastTheEndTest, AnExtraFieldClaimedPastTheEndCostsNoReads) {
  std::string bytes = EntryAtTheEnd("tail data");
  Put(bytes, Record(bytes) + 30, 0xFFFF, 2);
  const std::string path = dir_.Write("extra.dat", bytes);
  preads = 0;
  {
    ArchiveFile pack;
    ASSERT_EQ(1, pack.Open(path.c_str(), nullptr, 0));
    EXPECT_TRUE(pack.TestAll().empty());
    EXPECT_EQ(1u, pack.ListEntries().size());
  }
  ASSERT_EQ(1, AttachPack("extra.dat", nullptr, 0));
  EXPECT_EQ("tail data", Load("e.txt"));
  DetachAllPacks();
  EXPECT_LE(preads, kMostReads);
}

}  // namespace
