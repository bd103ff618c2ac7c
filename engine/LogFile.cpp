/*
 * Formats log lines, buffers them and writes them to files that are replaced as they fill up.
 * WriteLog and AlertBox format into a buffer of the calling thread and pass the text to the
 * installed LogFile. There Write makes one stamped line and adds it to pending_, Flush hands the
 * buffer to FlushText, and FlushText calls NewFile when the current file has had enough. These
 * methods take lock_ again while a caller holds it, so it has to be recursive.
 */
#include "engine/LogFile.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "engine/GrowBuffer.h"
#include "engine/LineStamp.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/TextCodec.h"

namespace {

platform::RecursiveLock g_installLock;
LogFile* g_engineLog = nullptr;

constexpr int kMaxNameTries = 100000;  // names skipped because they exist
constexpr int kMaxFailedCreations = 16;

// Formats into a buffer of the calling thread; the text is cut to the
// buffer's capacity when it cannot grow. A format failure is reported on
// the debugger output with failureLine and answers null.
const char* FormatInto(GrowBuffer& buffer, const char* failureLine, const char* format, va_list args) {
  va_list measure;
  // vsnprintf uses up the list it is given, so measuring works on a copy and args stays fresh for
  // the second pass.
  va_copy(measure, args);
  int n = std::vsnprintf(nullptr, 0, format ? format : "", measure);
  va_end(measure);
  // The extra byte is for the terminator: "Version: 3.1.0(Build20110331)" measures 29, so 30 are
  // asked for.
  char* text = n < 0 ? nullptr : buffer.Prepare(static_cast<size_t>(n) + 1);
  if (text && std::vsnprintf(text, buffer.Capacity(), format ? format : "", args) >= 0) return text;
  platform::DebugOutput(failureLine);
  return nullptr;
}

void WriteToEngineLog(const char* text) {
  // Held during the whole write, so once InstallEngineLog(nullptr) returns, the old log is out of
  // use and its owner may destroy it.
  platform::ScopedLock guard(g_installLock);
  if (g_engineLog) g_engineLog->Write(text);
}

}  // namespace

void InstallEngineLog(LogFile* log) {
  platform::ScopedLock guard(g_installLock);
  g_engineLog = log;
}

LogFile* GetEngineLog() {
  platform::ScopedLock guard(g_installLock);
  return g_engineLog;
}

const char* WriteLog(int mode, const char* format, ...) {
  // The answered text lasts until this thread's next WriteLog call. It must not be an argument of
  // that call, since Prepare zeroes the buffer before the text is formatted.
  thread_local GrowBuffer buffer;
  va_list args;
  va_start(args, format);
  const char* text = FormatInto(buffer, "LOG: WriteLog() IO error.\r\n", format, args);
  va_end(args);
  if (!text) return "";
  if (mode != kLogFormatOnly) WriteToEngineLog(text);
  if (mode == kLogToFileAndDebugger) {
    platform::DebugOutput("LOG: ");
    platform::DebugOutput(text);
    platform::DebugOutput("\r\n");
  }
  return text;
}

const char* AlertBox(void* owner, const char* caption, const char* format, ...) {
  thread_local GrowBuffer buffer;
  va_list args;
  va_start(args, format);
  const char* text = FormatInto(buffer, "LOG: AlertBox() IO error.\r\n", format, args);
  va_end(args);
  if (!text) return "";
  WriteToEngineLog(text);
  platform::ShowMessageBox(owner, text, (caption && *caption) ? caption : "Warning",
                           platform::kMbIconWarning | platform::kMbSystemModal);
  return text;
}

LogFile::LogFile() = default;

LogFile::~LogFile() { Close(); }

int LogFile::Open(void* module, const char* baseName, int naming, int flushEachLine, int console) {
  std::string modulePath = platform::ModulePath(module);
  size_t slash = modulePath.find_last_of('/');
  std::string folder = slash == std::string::npos ? std::string() : modulePath.substr(0, slash + 1);
  // VM_LOG_DIR takes precedence over the module's folder, but either one gives way to the user's
  // state folder when it cannot be written to.
  if (const char* chosen = std::getenv("VM_LOG_DIR"); chosen && *chosen) folder = std::string(chosen) + "/";
  if (folder.empty() || !platform::IsWritableDirectory(folder)) {
    std::string state = platform::UserStateDir();
    if (!state.empty()) folder = state + "/";
  }
  std::string name = baseName && *baseName ? std::string(baseName) : std::string();
  if (name.empty()) {
    name = slash == std::string::npos ? modulePath : modulePath.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    // "/opt/game/play.exe" gives the name "play"; a dot in first place is kept, so the name does
    // not become empty.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
  }
  return OpenIn(folder, name.c_str(), naming, flushEachLine, console);
}

int LogFile::OpenIn(const std::string& folder, const char* baseName, int naming, int flushEachLine, int console) {
  platform::ScopedLock guard(lock_);
  // With the old file closed, NewFile sees a first file and not a rotation, so it writes no
  // notices.
  Close();
  folder_ = folder;
  if (!folder_.empty() && !platform::IsPathSeparator(folder_.back())) folder_ += '/';
  baseName_ = platform::GbkTruncate(baseName ? baseName : "", 259);
  timeText_ = "Initializing";
  naming_ = naming;
  flushEachLine_ = flushEachLine != 0;
  console_ = console != 0;
  counter_ = 0;
  bytesInFile_ = 0;
  runFiles_.clear();
  pending_.clear();
  pending_.reserve(kHalfSize);
  return NewFile();
}

std::string LogFile::NextName() {
  // The counter moves on with each call, so a name that is taken or fails is not tried again under
  // naming 0: "game~0.log" is followed by "game~1.log".
  uint32_t n = counter_++;
  char name[600];
  if (naming_ == 0) {
    std::snprintf(name, sizeof name, "%s~%u.log", baseName_.c_str(), n);
  } else {
    // Naming 3 puts date and time in the brackets, any other value but 0 the date alone.
    std::string date = FormatLineStamp(naming_ == 3 ? kStampDate | kStampTime | kStampForFileName
                                                    : kStampDate | kStampForFileName);
    std::snprintf(name, sizeof name, "[%s]%s~%u.log", date.c_str(), baseName_.c_str(),
                  platform::TickCount() / 1000);
  }
  return name;
}

bool LogFile::CreateFile(const std::string& path, bool mustBeNew) {
  platform::FileOpenOptions options;
  options.access = platform::FileAccess::Write;
  options.creation = mustBeNew ? platform::FileCreation::CreateNew : platform::FileCreation::CreateOrTruncate;
  return file_.Open(path, options);
}

namespace {

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// Appends "\xHH".
size_t HexEscape(unsigned char c, char* out) {
  std::snprintf(out, 5, "\\x%02X", c);
  return 4;
}

}  // namespace

// Makes the text fit on one log line by escaping control bytes and broken double-byte characters.
// It must walk from the start, because a trail byte can have the value of an ASCII character, such
// as 0x5C, the backslash.
std::string LogFile::LineText(std::string_view text) {
  std::string out;
  out.reserve(std::min(text.size(), kMaxLineText) + 32);
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    // Room for two escapes of four characters and the terminator that snprintf adds.
    char piece[9] = {};
    size_t length = 1, used = 1;
    if (c == '\n' || c == '\r' || c == '\t') {
      piece[0] = '\\';
      piece[1] = c == '\n' ? 'n' : c == '\r' ? 'r' : 't';
      length = 2;
    } else if (c < 0x20 || c == 0x7F) {
      length = HexEscape(c, piece);
    } else if (IsLeadByte(c) && i + 1 < text.size() && IsTrailByte(next)) {
      piece[0] = text[i];  // a double-byte character stays whole
      piece[1] = text[i + 1];
      length = used = 2;
    } else if (IsLeadByte(c) && i + 1 < text.size()) {
      // A lead byte without its trail byte: both are written escaped, so
      // that neither the lead byte can swallow a line break or an escape
      // byte nor a viewer can read the pair as one character.
      length = HexEscape(c, piece);
      length += HexEscape(next, piece + length);
      used = 2;
    } else if (IsLeadByte(c)) {
      length = HexEscape(c, piece);  // the text ends on a lead byte
    } else {
      piece[0] = text[i];
    }
    // The limit counts output bytes and is tested for a whole piece, so no escape or double-byte
    // character is cut in two. The number in the suffix below counts input bytes.
    if (out.size() + length > kMaxLineText) break;
    out.append(piece, length);
    i += used;
  }
  if (i < text.size()) out += " ...(" + std::to_string(text.size() - i) + " more bytes)";
  return out;
}

void LogFile::TrimRunFiles() {
  uint64_t total = 0;
  for (const RunFile& f : runFiles_) total += f.bytes;
  // Leaves room for one more full file, oldest files going first. The list starts empty at OpenIn,
  // so files of earlier runs are not touched.
  while (!runFiles_.empty() && total + kMaxFileBytes > kMaxRunBytes) {
    platform::RemoveFile(runFiles_.front().path);
    total -= runFiles_.front().bytes;
    runFiles_.pop_front();
  }
}

int LogFile::NewFile() {
  platform::ScopedLock guard(lock_);
  flushesInFile_ = 0;
  const bool rotation = file_.IsOpen();
  if (rotation) {
    runFiles_.push_back({currentPath_, bytesInFile_});
    TrimRunFiles();
  }
  bytesInFile_ = 0;
  bool oldClosed = !rotation;
  int failedCreations = 0;
  // Names that exist and creations that fail have separate limits: a folder full of old logs may
  // take many tries, while one that refuses new files is given up soon.
  for (int attempt = 0; attempt < kMaxNameTries && failedCreations < kMaxFailedCreations; ++attempt) {
    std::string name = NextName();
    std::string path = folder_ + name;
    // Numbered names never replace an earlier run's file.
    const bool mustBeNew = naming_ == 0;
    if (mustBeNew && platform::FileExists(path)) continue;
    // The old file stays open until a candidate name is known, because its last line names the
    // next file. The flag keeps this to one time when creation fails and the loop goes round
    // again.
    if (!oldClosed) {
      std::string notice = "日志文件已满, 创建新文件 " + name + "!\r\n";
      file_.Write(notice.data(), notice.size());
      // The file's size was recorded before this notice, so the notice is added to the record for
      // TrimRunFiles.
      if (!runFiles_.empty()) runFiles_.back().bytes += notice.size();
      file_.Close();
      oldClosed = true;
    }
    // CreateNew can still fail after the test above, if another process takes the name in between;
    // the next number is then tried.
    if (!CreateFile(path, mustBeNew)) {
      ++failedCreations;
      continue;
    }
    currentPath_ = path;
    if (rotation) {
      std::string notice = "创建新文件 " + name + ", 上一日志文件已满!\r\n";
      file_.Write(notice.data(), notice.size());
      bytesInFile_ = notice.size();
    }
    return 1;
  }
  // No file is open now. FlushText skips the file and calls here again only after flushLimit_
  // further flushes.
  currentPath_.clear();
  return 0;
}

void LogFile::Write(const char* text) {
  platform::ScopedLock guard(lock_);
  const std::string safe = LineText(text ? text : "");
  std::string_view body = safe;
  timeText_ = FormatLineStamp(kStampDate | kStampTime);
  std::string line;
  line.reserve(body.size() + kStampSize);
  line += '[';
  line += timeText_;
  line += "] ";
  line += body;
  line += "\r\n";
  if (body.size() + kStampSize >= kHalfSize) {
    // Too long to buffer: write what is buffered, then the line on its own.
    if (!pending_.empty()) Flush();
    FlushText(line);
    return;
  }
  // Flushes before the buffer would reach kHalfSize, the size OpenIn reserved for it.
  if (body.size() + pending_.size() + kStampSize >= kHalfSize) Flush();
  pending_ += line;
  if (flushEachLine_) Flush();
}

void LogFile::Flush() {
  platform::ScopedLock guard(lock_);
  // The lines leave pending_ before they are written, so a line logged
  // while they are (a new file's notice of failure, say) waits for the next
  // flush. The buffer then comes back: a fresh 1 MB one on every flush cost
  // an allocation a line where each line is flushed.
  std::string text;
  text.swap(pending_);
  FlushText(text);
  if (pending_.empty()) {
    text.clear();
    pending_.swap(text);
  }
}

void LogFile::FlushText(const std::string& text) {
  // One flush goes whole into one file. The test for bytes already written keeps an empty file
  // from being replaced just because a single flush is larger than the limit.
  if (flushesInFile_ >= flushLimit_ || (bytesInFile_ > 0 && bytesInFile_ + text.size() > kMaxFileBytes)) {
    NewFile();  // this flush then counts as the new file's first
  } else {
    ++flushesInFile_;
  }
  if (file_.IsOpen() && !text.empty()) {
    file_.Write(text.data(), text.size());
    bytesInFile_ += text.size();
  }
  // The console gets its copy even when no file is open.
  if (console_ && !text.empty()) {
    std::string out = platform::GbkToUtf8(text);
    // fwrite may only fill the stream's buffer, so the flush is tested too.
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
      int answer = platform::ShowMessageBox(nullptr, "无法输出控制台信息, 是否关闭程序!", "控制台",
                                            platform::kMbYesNo | platform::kMbIconError | platform::kMbSystemModal);
      if (answer == platform::kIdYes) std::exit(-1);
    }
  }
}

void LogFile::Close() {
  platform::ScopedLock guard(lock_);
  if (!pending_.empty() && file_.IsOpen()) {
    // Written directly and not through FlushText, so that closing cannot start a new file. The
    // path is kept, and CurrentPath still names the last file afterwards.
    file_.Write(pending_.data(), pending_.size());
  }
  pending_.clear();
  file_.Close();
}

std::string LogFile::CurrentPath() const {
  platform::ScopedLock guard(lock_);
  return currentPath_;
}
