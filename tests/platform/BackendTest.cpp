/*
 * Checks the backend choice, the clocks and the executable's paths against the running process
 * itself. The backend choice is process-wide: it comes from the environment, and a later request
 * succeeds only when it names the backend already chosen. The clock case really sleeps, so its
 * upper bound is loose.
 */
#include "platform/Backend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdint>

namespace {

TEST(Backend, NamesAreExactAndUnknownNamesAreRefused) {
  EXPECT_EQ(platform::ParseBackendName("headless"), platform::Backend::Headless);
  EXPECT_EQ(platform::ParseBackendName("sdl"), platform::Backend::Sdl);
  EXPECT_FALSE(platform::ParseBackendName("SDL").has_value());
  EXPECT_FALSE(platform::ParseBackendName("").has_value());
  EXPECT_FALSE(platform::SelectBackend("software"));
}

TEST(Backend, IsChosenOnceFromTheEnvironment) {
  // The tests run with VM_BACKEND=headless.
  EXPECT_EQ(platform::CurrentBackend(), platform::Backend::Headless);
  EXPECT_TRUE(platform::SelectBackend("headless"));
  EXPECT_FALSE(platform::SelectBackend("sdl"));  // no switching once chosen
  EXPECT_TRUE(platform::IsHeadless());
}

TEST(Clock, IsMonotonicAndTicksInMilliseconds) {
  int64_t a = platform::MonotonicNanos();
  uint32_t t0 = platform::TickCount();
  platform::SleepMs(20);
  int64_t b = platform::MonotonicNanos();
  uint32_t t1 = platform::TickCount();
  EXPECT_GE(b - a, 20 * 1000000LL);
  // Ticks are whole milliseconds, so the bound sits one below the 20 slept. Unsigned subtraction
  // keeps the difference right even if the count wraps past 2^32 between the reads.
  EXPECT_GE(t1 - t0, 19u);
  EXPECT_LT(t1 - t0, 5000u);
}

TEST(Clock, LocalTimeIsPlausibleAndFormats) {
  platform::LocalTime now = platform::GetLocalTime();
  EXPECT_GE(now.year, 2020);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  std::string stamp = platform::FormatLocalTime("%Y/%m/%d %H:%M:%S");
  // Four year digits, five two-digit fields and five separators: 4 + 10 + 5 = 19.
  EXPECT_EQ(stamp.size(), 19u);
  EXPECT_EQ(stamp[4], '/');
  EXPECT_EQ(platform::FormatLocalTime(""), "");
}

TEST(Process, KnowsTheExecutable) {
  std::string path = platform::ExecutablePath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path[0], '/');
  // The kernel's own record of the running program is the reference.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(platform::ExecutableBaseName(), self.filename().string());
  // The directory has no trailing slash, so the join adds one.
  EXPECT_EQ(platform::ExecutableDir() + "/" + self.filename().string(), path);
  EXPECT_EQ(platform::ModulePath(nullptr), path);
}

}  // namespace
