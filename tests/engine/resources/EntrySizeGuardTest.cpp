// The entry codec's size guard seen through the allocator: this test is
// linked with malloc wrapped (-Wl,--wrap=malloc), so it sees the largest
// block the engine asks for while reading an entry that claims 4 GiB. A
// refusal that came only after a failed or huge allocation shows here.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "tests/engine/resources/PackFixture.h"

extern "C" void* __real_malloc(size_t size);

namespace {

size_t largestRequest = 0;

}  // namespace

extern "C" void* __wrap_malloc(size_t size) {
  if (size > largestRequest) largestRequest = size;
  return __real_malloc(size);
}

namespace {

using testing_support::TempDir;

class EntrySizeGuardTest : public PackFixture {};

TEST_F(EntrySizeGuardTest, AFourGigabyteClaimIsRefusedBeforeAnyAllocation) {
  std::string path = MakePack("big.dat", {{"big.bin", "small really"}}, nullptr);
  std::string zip = TempDir::Read(path);
  const size_t central = zip.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  for (size_t at : {size_t{22}, central + 24}) std::memset(&zip[at], 0xFF, 4);  // uncompressed size
  dir_.Write("big.dat", zip);

  ArchiveFile pack;
  ASSERT_EQ(pack.Open(path.c_str(), nullptr, 0), 1);
  char buf[64];
  largestRequest = 0;
  EXPECT_EQ(pack.Read("big.bin", buf, sizeof buf), 0u);
  EXPECT_LT(largestRequest, size_t{1} << 20);
  ASSERT_EQ(AttachPack("big.dat", nullptr, 0), 1);
  largestRequest = 0;
  EXPECT_EQ(Load("big.bin"), "<null>");
  EXPECT_LT(largestRequest, size_t{1} << 20);
  // The wrap does see the reader's buffer: an honest entry is allocated here.
  std::string honest = MakePack("honest.dat", {{"honest.bin", std::string(3u << 20, 'h')}}, nullptr);
  ASSERT_EQ(pack.Open(honest.c_str(), nullptr, 0), 1);
  largestRequest = 0;
  EXPECT_EQ(pack.Read("honest.bin", buf, sizeof buf), sizeof buf);
  EXPECT_GT(largestRequest, size_t{3} << 20);
}

}  // namespace
