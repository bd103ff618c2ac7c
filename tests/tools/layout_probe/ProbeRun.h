#pragma once
// Helpers of the layout probe's tests: run the probe as a shell command and
// compare a saved picture with its pinned golden pixel by pixel.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "engine/graphics/ImageCodecs.h"
#include "tests/support/GoldenImage.h"

namespace probe_test {

// Runs the command with its error output merged; answers what it printed
// and, when asked, its exit status.
inline std::string RunProbe(const std::string& command, int* status = nullptr) {
  std::string out;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int rc = pclose(pipe);
    if (status) *status = WEXITSTATUS(rc);
  }
  return out;
}

// Pixels that differ between two PNG files; -1 when either cannot be read
// or their sizes differ.
inline int DifferingPixels(const std::string& madePath, const std::string& pinnedPath) {
  const std::vector<uint8_t> made = testing_support::ReadFileBytes(madePath);
  const std::vector<uint8_t> pinned = testing_support::ReadFileBytes(pinnedPath);
  auto actual = ReadPNG(made.data(), made.size());
  auto expected = ReadPNG(pinned.data(), pinned.size());
  if (!actual || !expected || actual->Width() != expected->Width() || actual->Height() != expected->Height())
    return -1;
  int differing = 0;
  for (int32_t y = 0; y < actual->Height(); ++y)
    for (int32_t x = 0; x < actual->Width(); ++x) differing += expected->Row(y)[x] != actual->Row(y)[x];
  return differing;
}

}  // namespace probe_test
