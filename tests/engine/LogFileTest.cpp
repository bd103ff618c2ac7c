/*
 * Writes through a real LogFile in a temporary folder and reads the files back to check stamps,
 * escaping, rotation, size limits, buffering and use from several threads. The fixture installs
 * its log as the engine's log, so the global WriteLog and AlertBox and direct calls on log_ end up
 * in the same files. Limits are checked from the files on disk, not from counters inside the log.
 */
#include "engine/LogFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/DebugOutput.h"
#include "platform/MessageBox.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::TempDir;

// Splits at CR LF and leaves out whatever follows the last one, so an unfinished line is not
// counted.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// The text of a line stamped "[YYYY/MM/DD hh:mm:ss] text", or nothing when the
// line does not carry that stamp.
std::optional<std::string> StampedText(const std::string& line) {
  // A '0' in the shape accepts any digit; every other character must match exactly.
  static const char kShape[] = "[0000/00/00 00:00:00] ";
  const size_t n = sizeof kShape - 1;
  if (line.size() < n) return std::nullopt;
  for (size_t i = 0; i < n; ++i) {
    const bool digit = kShape[i] == '0';
    if (digit ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != kShape[i]) return std::nullopt;
  }
  return line.substr(n);
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 1 after the naming mode has each line flushed at once, which lets the tests read a file
    // while the log is still open.
    ASSERT_EQ(log_.OpenIn(dir_.Path(), "game", 0, 1, 0), 1);
    InstallEngineLog(&log_);
  }
  void TearDown() override {
    // Uninstalled before it is closed and destroyed, so the global log never points at a dead
    // object.
    InstallEngineLog(nullptr);
    log_.Close();
  }
  std::string File(int n) const { return TempDir::Read(dir_ / ("game~" + std::to_string(n) + ".log")); }

  // Declared before log_, and so destroyed after it: the folder outlives the log that writes into
  // it.
  TempDir dir_;
  LogFile log_;
};

TEST_F(LogFileTest, WritesStampedLinesAndAnswersTheText) {
  EXPECT_STREQ(WriteLog(kLogFormatOnly, "%d-%s", 7, "x"), "7-x");
  EXPECT_EQ(File(0), "");

  std::string debugger;
  auto previous = platform::SetDebugOutputSink([&](std::string_view t) { debugger += std::string(t) + "|"; });
  EXPECT_STREQ(WriteLog(kLogToFileAndDebugger, "%d-%s", 7, "x"), "7-x");
  // The sink captures a local string by reference, so it has to be replaced before the test
  // returns.
  platform::SetDebugOutputSink(std::move(previous));
  // The bars show that the debugger gets three separate pieces, prefix, text and line end, and no
  // time stamp.
  EXPECT_EQ(debugger, "LOG: |7-x|\r\n|");

  WriteLog(kLogToFile, "%s", "");  // an empty text still makes a line
  auto lines = Lines(File(0));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(StampedText(lines[0]), "7-x") << lines[0];
  EXPECT_EQ(StampedText(lines[1]), "") << lines[1];
}

TEST_F(LogFileTest, StartsANewFileAfterTheFlushLimit) {
  log_.SetFlushLimit(3);
  for (int i = 1; i <= 8; ++i) WriteLog(kLogToFile, "line %d", i);
  // File 0 takes 3 flushes; the 4th starts file 1, which takes it and 3 more.
  std::string first = File(0);
  auto firstLines = Lines(first);
  ASSERT_EQ(firstLines.size(), 4u);
  EXPECT_EQ(firstLines[3], "日志文件已满, 创建新文件 game~1.log!");
  auto second = Lines(File(1));
  ASSERT_EQ(second.size(), 6u);
  EXPECT_EQ(second[0], "创建新文件 game~1.log, 上一日志文件已满!");
  EXPECT_NE(second[1].find("line 4"), std::string::npos);
  EXPECT_NE(second[4].find("line 7"), std::string::npos);
  EXPECT_EQ(second[5], "日志文件已满, 创建新文件 game~2.log!");
  auto third = Lines(File(2));
  ASSERT_EQ(third.size(), 2u);
  EXPECT_NE(third[1].find("line 8"), std::string::npos);
}

TEST_F(LogFileTest, ASecondRunKeepsTheFirstRunsFiles) {
  WriteLog(kLogToFile, "first run");
  log_.Close();
  LogFile second;
  ASSERT_EQ(second.OpenIn(dir_.Path(), "game", 0, 1, 0), 1);
  EXPECT_EQ(second.CurrentPath(), dir_ / "game~1.log");
  second.Write("second run");
  second.Close();
  EXPECT_NE(File(0).find("first run"), std::string::npos);
  EXPECT_NE(File(1).find("second run"), std::string::npos);
}

TEST_F(LogFileTest, ControlBytesAreEscapedAndLongTextsCut) {
  // These lengths surround the limit of 2048 bytes, which is counted after escaping. After 2046
  // letters a line break still fits as the two bytes of "\n"; after 2047 it does not, and is
  // reported as 1 byte because the remainder is counted in bytes of the original text.
  const std::string a2046(2046, 'a'), a2047(2047, 'a'), a2048(2048, 'a');
  struct Case {
    std::string text, logged;
  };
  const Case cases[] = {
      {"chat\r\n[2026/01/01 00:00:00] forged", "chat\\r\\n[2026/01/01 00:00:00] forged"},
      {"\x1b[31mred\x7f\t\x01", "\\x1B[31mred\\x7F\\t\\x01"},
      {"\x1f\x20.", "\\x1F ."},  // the last control byte, then a blank
      {"中文 stays", "中文 stays"},
      // A lead byte (0x81 to 0xFE) keeps a trail byte (0x40 to 0xFE but
      // 0x7F) with it; with any other byte after it, both are escaped.
      {"\x81\n[2026/01/01 00:00:00] forged", "\\x81\\x0A[2026/01/01 00:00:00] forged"},
      {"\x81\x1b[31m", "\\x81\\x1B[31m"},
      {"\x81\x3F|\x81\x40|\x81\x7E|\x81\x7F|\x81\x80|\xFE\xFE|\xFE\xFF|",
       "\\x81\\x3F|\x81\x40|\x81\x7E|\\x81\\x7F|\x81\x80|\xFE\xFE|\\xFE\\xFF|"},
      // 0x80 and 0xFF lead nothing: the line break after them is escaped alone.
      {"\x80\n\xFF\n", "\x80\\n\xFF\\n"},
      {"end \x81", "end \\x81"},  // a lead byte at the end of the text
      {a2048, a2048},
      {a2048 + "b", a2048 + " ...(1 more bytes)"},
      {a2047 + "中", a2047 + " ...(2 more bytes)"},  // never half a character
      {a2046 + "中", a2046 + "中"},
      {a2046 + "\n", a2046 + "\\n"},
      {a2047 + "\n", a2047 + " ...(1 more bytes)"},
      {std::string(5000, '\n'), [] {
         std::string s;
         // Each line break takes two bytes, so 1024 of them fill the 2048, and 5000 - 1024 = 3976
         // are left over.
         for (int i = 0; i < 1024; ++i) s += "\\n";
         return s + " ...(3976 more bytes)";
       }()},
  };
  for (const Case& c : cases) log_.Write(c.text.c_str());
  const auto lines = Lines(File(0));
  // One line per case also proves that no line break inside a text got through to start a line of
  // its own.
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(StampedText(lines[i]), cases[i].logged) << i;
}

TEST_F(LogFileTest, FilesStopAtFourMiBAndARunKeepsAtMost32MiB) {
  log_.Write("first run");
  log_.Close();
  ASSERT_EQ(log_.OpenIn(dir_.Path(), "game", 0, 1, 0), 1);
  // 45 MiB of long lines, each flushed on its own.
  const std::string text(2000, 'x');
  // 2000 letters, 22 bytes of stamp and 2 of line end make 2024. The number in front adds a
  // little, so the run writes slightly more than 45 MiB.
  const int lines = (45 << 20) / 2024;
  for (int i = 0; i < lines; ++i) WriteLog(kLogToFile, "%d %s", i, text.c_str());
  log_.Close();
  uint64_t total = 0;
  int files = 0;
  bool firstOfRunGone = false;
  // Starts at 1 because file 0 belongs to the earlier run. 45 MiB in files of 4 MiB needs about a
  // dozen numbers, well below 40.
  for (int n = 1; n < 40; ++n) {
    const std::string path = dir_ / ("game~" + std::to_string(n) + ".log");
    if (!std::filesystem::exists(path)) {
      firstOfRunGone = firstOfRunGone || n == 1;
      continue;
    }
    const uint64_t size = std::filesystem::file_size(path);
    EXPECT_LE(size, LogFile::kMaxFileBytes) << path;
    total += size;
    ++files;
  }
  EXPECT_LE(total, LogFile::kMaxRunBytes);
  // The lower bound catches a log that throws away too much: over 24 MiB must remain, and at 4 MiB
  // a file that takes at least seven files.
  EXPECT_GT(total, LogFile::kMaxRunBytes - 2 * LogFile::kMaxFileBytes);
  EXPECT_GE(files, 7);
  EXPECT_TRUE(firstOfRunGone);
  // The earlier run's file is not this run's to remove; the last line is kept.
  EXPECT_NE(File(0).find("first run"), std::string::npos);
  bool lastKept = false;
  // The bracket before the number keeps it from matching the tail of a longer one.
  for (int n = 1; n < 40 && !lastKept; ++n)
    lastKept = File(n).find("] " + std::to_string(lines - 1) + " x") != std::string::npos;
  EXPECT_TRUE(lastKept);
}

TEST_F(LogFileTest, TheRotationNoticesCountInTheRunsBytes) {
  // Every file is filled to exactly 4 MiB, so that the notices that close
  // them are all that bring the run's files past 32 MiB: counted, they
  // leave room for six full files beside the current one, not seven.
  auto fill = [&](const std::string& path) {
    for (;;) {
      const uint64_t used = std::filesystem::file_size(path);
      const uint64_t left = LogFile::kMaxFileBytes - used;
      if (left == 0) return;
      ASSERT_GE(left, LogFile::kStampSize) << path;
      uint64_t line = left;  // stamp and text
      // The remainder must never become too small for a stamp. With 2030 bytes left, a line of
      // 2024 would strand 6, so half is written and 1015 stay for the last line. Above 4048 a full
      // line always leaves more than 2024.
      if (left > 2 * 2024) line = 2024;
      else if (left > 2024) line = left / 2;
      log_.Write(std::string(line - LogFile::kStampSize, 'x').c_str());
      // A line that ends exactly at the limit still belongs in the current file.
      ASSERT_EQ(path, log_.CurrentPath());
    }
  };
  for (int n = 0; n < 8; ++n) {
    const std::string path = log_.CurrentPath();
    fill(path);
    log_.Write("rotate");  // no room left: starts the next file
    ASSERT_NE(path, log_.CurrentPath());
  }
  fill(log_.CurrentPath());
  log_.Close();
  uint64_t total = 0;
  for (int n = 0; n < 12; ++n)
    if (std::filesystem::exists(dir_ / ("game~" + std::to_string(n) + ".log")))
      total += std::filesystem::file_size(dir_ / ("game~" + std::to_string(n) + ".log"));
  EXPECT_LE(total, LogFile::kMaxRunBytes);
}

TEST_F(LogFileTest, BufferedLinesWaitForTheFlush) {
  // Opens the fixture's log again under another name, this time with 0 for the flush setting, so
  // lines stay in memory until Flush.
  ASSERT_EQ(log_.OpenIn(dir_.Path(), "buffered", 0, 0, 0), 1);
  log_.Write("held");
  EXPECT_EQ(TempDir::Read(dir_ / "buffered~0.log"), "");
  log_.Flush();
  EXPECT_NE(TempDir::Read(dir_ / "buffered~0.log").find("] held\r\n"), std::string::npos);
}

TEST_F(LogFileTest, FormatsAndWritesSafelyFromEightThreads) {
  constexpr int kThreads = 8, kLines = 300;
  std::vector<std::thread> threads;
  std::atomic<int> wrongAnswers{0};
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &wrongAnswers] {
      for (int i = 0; i < kLines; ++i) {
        std::string expected = "thread " + std::to_string(t) + " line " + std::to_string(i) + " " +
                               std::string(static_cast<size_t>(i % 50), 'a' + t);
        // The last argument points just past the final blank, at the run of letters; when i is a
        // multiple of 50 it is an empty string.
        const char* text = WriteLog(kLogToFile, "thread %d line %d %s", t, i, expected.c_str() + expected.rfind(' ') + 1);
        // The answer is compared while other threads are writing; a text buffer shared between
        // threads would show up here as a wrong answer.
        if (expected != text) ++wrongAnswers;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(wrongAnswers.load(), 0);
  auto lines = Lines(File(0));
  // 8 threads with 300 lines each give 2400 lines. A torn or mixed line would break this count,
  // the stamp check or the order check below.
  ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
  std::vector<int> perThread(kThreads, 0);
  for (const std::string& line : lines) {
    const auto text = StampedText(line);
    ASSERT_TRUE(text) << line;
    int t = -1, i = -1;
    ASSERT_EQ(std::sscanf(text->c_str(), "thread %d line %d", &t, &i), 2);
    ASSERT_GE(t, 0);
    ASSERT_LT(t, kThreads);
    EXPECT_EQ(i, perThread[t]++);  // each thread's lines in its own order
  }
}

TEST_F(LogFileTest, AlertBoxLogsAndShowsAWarningCaptionedWarningByDefault) {
  platform::MessageBoxRequest seen;
  auto previous = platform::SetMessageBoxObserver([&](const platform::MessageBoxRequest& r) {
    seen = r;
    return platform::kIdOk;
  });
  EXPECT_STREQ(AlertBox(nullptr, "", "bad %s", "thing"), "bad thing");
  // The observer writes to the local "seen", so it must not stay installed after this test.
  platform::SetMessageBoxObserver(std::move(previous));
  EXPECT_EQ(seen.caption, "Warning");
  EXPECT_EQ(seen.text, "bad thing");
  // 0xF0 masks out the icon part of the flags, leaving the button choice unchecked.
  EXPECT_EQ(seen.flags & 0xF0, platform::kMbIconWarning);
  EXPECT_NE(File(0).find("] bad thing\r\n"), std::string::npos);
}

}  // namespace
