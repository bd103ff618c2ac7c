// The memory ceiling for hostile files: a few bytes that declare a huge
// image, alone or four to a pack of textures, keep the process below 300 MB
// resident. Each case runs in a child process whose peak is measured.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/graphics/ImageCodecs.h"
#include "engine/resources/ArchiveFile.h"
#include "engine/resources/FileAccess.h"
#include "tests/engine/graphics/ImageTestFiles.h"
#include "tests/support/TempDir.h"

namespace {

constexpr long kCeilingKiB = 300 * 1024;

// The child's peak resident size in KiB after the work; -1 when it died.
long PeakResidentKiB(const std::function<void()>& work) {
  std::fflush(nullptr);
  int channel[2];
  if (pipe(channel) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    work();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long peak = usage.ru_maxrss;
    const bool sent = write(channel[1], &peak, sizeof peak) == static_cast<ssize_t>(sizeof peak);
    _exit(sent ? 0 : 1);
  }
  close(channel[1]);
  long peak = -1;
  if (read(channel[0], &peak, sizeof peak) != static_cast<ssize_t>(sizeof peak)) peak = -1;
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? peak : -1;
}

std::vector<std::pair<std::string, Bytes>> HostileImages() {
  return {
      {"pgf.pgf", PgfDeclaring(16384, 16384, 0, Bytes(4, 1))},  // 52 bytes
      {"blank.pgf", PgfDeclaring(16384, 16384, 2, Bytes(4, 0))},
      {"deflated.pgf", PgfDeclaring(16384, 16384, 1, Bytes{0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01})},
      {"big.jpg", JpegDeclaring(16384, 16384)},
      {"short.jpg", JpegDeclaring(8192, 4096)},
      {"big.png", PngDeclaring(16384, 16384)},  // 69 bytes
  };
}

TEST(HostileMemory, AHugeDeclaredImageStaysBelowTheCeiling) {
  // The measure itself: a child that does take 400 MB is seen above it.
  EXPECT_GT(PeakResidentKiB([] { Bitmap big(10240, 10240, 0x01020304); }), kCeilingKiB);
  for (const auto& [name, bytes] : HostileImages()) {
    const long peak = PeakResidentKiB([&bytes = bytes] {
      auto image = ReadImage(bytes.data(), bytes.size());
      if (image) std::printf("loaded %d x %d\n", image->Width(), image->Height());
    });
    EXPECT_GE(peak, 0) << name;
    EXPECT_LT(peak, kCeilingKiB) << name << " (" << bytes.size() << " bytes)";
  }
}

TEST(HostileMemory, APackOfHostileTexturesStaysBelowTheCeiling) {
  testing_support::TempDir dir;
  const std::string path = dir / "textures.dat";
  {
    ArchiveFile pack;
    ASSERT_EQ(pack.Open(path.c_str(), "pw", 1), 1);
    for (const auto& [name, bytes] : HostileImages())
      ASSERT_EQ(pack.AddData(name.c_str(), bytes.data(), static_cast<uint32_t>(bytes.size())), bytes.size());
    ASSERT_EQ(pack.Close(nullptr), 1);
  }
  const long peak = PeakResidentKiB([&] {
    SetBaseDir(dir.Path().c_str());
    AttachPack("textures.dat", "pw", 0);
    // Kept together, as loaded textures are.
    std::vector<std::unique_ptr<Bitmap>> textures;
    for (const auto& [name, bytes] : HostileImages()) {
      uint32_t size = 0;
      unsigned char* data = LoadFromPacks(name.c_str(), &size);
      if (data) textures.push_back(ReadImage(data, size));
      FreeFileBuffer(data);
    }
    DetachAllPacks();
  });
  EXPECT_GE(peak, 0);
  EXPECT_LT(peak, kCeilingKiB);
}

}  // namespace
