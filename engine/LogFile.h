#pragma once
// The engine's log: WriteLog formats a printf-style message, writes it as a
// time-stamped line ("[%Y/%m/%d %H:%M:%S] text\r\n") to the log file beside
// the executable and answers the formatted text. Log files are named
// "<base>~<n>.log"; a run starts at the first unused counter, so earlier
// runs' files are kept, and a new file is started after a fixed number of
// flushes (3500) or when the file would pass 4 MiB.
//
// What is logged often comes from elsewhere (chat lines, server texts), so
// a line can neither forge others nor flood the disk: control bytes are
// written escaped ("\n", "\x1B"), and so is a double-byte lead byte whose
// next byte is no trail byte, together with that byte ("\x81\x0A"); a
// text is cut at 2048 bytes (never inside a double-byte character) with a
// note of what was left out, and the files one run writes take at most
// 32 MiB together: the oldest of them are removed as new ones start.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/File.h"
#include "platform/Threads.h"

// WriteLog modes.
constexpr int kLogToFile = 0;
constexpr int kLogToFileAndDebugger = 1;
constexpr int kLogFormatOnly = 2;

// Formats and logs (see the modes). The answered text belongs to the
// calling thread and stays valid until its next WriteLog; formatting is safe
// from any thread. A format failure answers the empty text.
const char* WriteLog(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Formats, logs, then shows the text in a warning box owned by the window
// (caption "Warning" when null or empty); answers the text after the box
// is closed. The text stays valid until the thread's next AlertBox.
const char* AlertBox(void* owner, const char* caption, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

class LogFile {
 public:
  static constexpr uint32_t kDefaultFlushLimit = 3500;
  static constexpr size_t kHalfSize = 1u << 20;  // lines are buffered in 1 MB
  static constexpr size_t kStampSize = 24;       // "[YYYY/MM/DD hh:mm:ss] " + "\r\n"
  static constexpr size_t kMaxLineText = 2048;   // a line's text, escaped, before the cut note
  static constexpr uint64_t kMaxFileBytes = uint64_t{4} << 20;
  static constexpr uint64_t kMaxRunBytes = uint64_t{32} << 20;

  // The text as a line shows it: control bytes escaped, cut at
  // kMaxLineText bytes with a note of the bytes left out.
  static std::string LineText(std::string_view text);

  LogFile();
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Sets up the names and opens the first file in the module's folder (the
  // executable's when null; the user state folder when that is not
  // writable), or in the folder $VM_LOG_DIR names (tests give each run of
  // a program a folder of its own, so that runs side by side never mix up
  // their logs). A null or empty base name is the module's file name without
  // extension. Naming: 0 "<base>~<n>.log"; 3 "[date_time]<base>~<n>.log";
  // any other "[date]<base>~<n>.log". Answers 1 or 0.
  int Open(void* module, const char* baseName, int naming, int flushEachLine, int console);
  // The same in a given folder.
  int OpenIn(const std::string& folder, const char* baseName, int naming, int flushEachLine, int console);

  void Write(const char* text);
  void Flush();
  int NewFile();
  void Close();

  void SetFlushLimit(uint32_t limit) { flushLimit_ = limit ? limit : kDefaultFlushLimit; }
  std::string CurrentPath() const;
  std::string Folder() const { return folder_; }

 private:
  std::string NextName();
  // Writes text out as one flush (rotating first when the file is full).
  void FlushText(const std::string& text);
  bool CreateFile(const std::string& path, bool mustBeNew);
  // Removes this run's oldest files until they and a new one fit the cap.
  void TrimRunFiles();

  mutable platform::RecursiveLock lock_;
  platform::NativeFile file_;
  int naming_ = 0;
  uint32_t counter_ = 0;         // next counter to try
  uint32_t flushesInFile_ = 0;
  uint64_t bytesInFile_ = 0;
  struct RunFile {
    std::string path;
    uint64_t bytes;
  };
  std::deque<RunFile> runFiles_;  // this run's earlier files, oldest first
  uint32_t flushLimit_ = kDefaultFlushLimit;
  std::string folder_;           // ends with "/"
  std::string baseName_;
  std::string currentPath_;
  std::string timeText_ = "Initializing";
  std::string pending_;          // buffered lines, at most one half
  bool flushEachLine_ = false;
  bool console_ = false;
};

// The log that WriteLog and AlertBox write to (null: format only). The
// engine installs its log at start-up and removes it at shut-down; the
// caller keeps ownership.
void InstallEngineLog(LogFile* log);
LogFile* GetEngineLog();
