/*
 * Runs the disk file through its own Open and through the IFile interface from CreateDiskFile, on
 * real files in a temporary folder.
 */
#include "engine/resources/DiskFile.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

using testing_support::TempDir;

TEST(DiskFile, RefusesBadFlagsAndASecondOpen) {
  TempDir dir;
  std::string path = dir.Write("a.txt", "abc");
  for (uint32_t flags : {0x3u, 0x4000u, 0x50u, 0xC0000u}) {
    DiskFile file;
    EXPECT_EQ(file.Open(path.c_str(), flags), 0) << std::hex << flags;
  }
  DiskFile file;
  ASSERT_EQ(file.Open(path.c_str(), kFileRead | kFileShareRead), 1);
  // The object still holds the file opened just before, so even valid flags and an existing path
  // are refused.
  EXPECT_EQ(file.Open(path.c_str(), kFileRead), 0);
  EXPECT_EQ(file.Open(std::string(300, 'x').c_str(), kFileRead), 0);
}

TEST(DiskFile, WritesReadsSeeksAndAnswersZeroWhenClosed) {
  TempDir dir;
  IFile* file = CreateDiskFile((dir / "new.bin").c_str(), kFileReadWrite | kFileCreate);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Write("0123456789", 10), 10u);
  EXPECT_EQ(file->GetLength(), 10u);
  // Origin 2 counts from the end: 10 - 4 = 6, so the read of 8 below finds only 4 bytes.
  EXPECT_EQ(file->Seek(-4, 2), 6u);
  char buf[8] = {};
  EXPECT_EQ(file->Read(buf, 8), 4u);
  EXPECT_STREQ(buf, "6789");
  EXPECT_EQ(file->Seek(0, 5), 0u);
  EXPECT_EQ(file->Seek(-100, 0), kFileSeekFailed);
  EXPECT_EQ(file->SetLength(3), 1);
  // Shortening the file leaves the position at the new end, 3.
  EXPECT_EQ(file->GetPosition(), 3u);
  EXPECT_EQ(file->Read(nullptr, 3), 0u);
  EXPECT_EQ(file->Close(), 1);
  EXPECT_EQ(file->Read(buf, 1), 0u);
  EXPECT_EQ(file->GetLength(), 0u);
  EXPECT_EQ(file->Close(), 0);
  EXPECT_STREQ(file->GetLastError(), "");
  file->Release();
  // What SetLength(3) kept of the ten digits.
  EXPECT_EQ(TempDir::Read(dir / "new.bin"), "012");
  // Without the create flag the file must exist.
  EXPECT_EQ(CreateDiskFile((dir / "missing").c_str(), kFileRead), nullptr);
}

}  // namespace
