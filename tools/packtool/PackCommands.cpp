/*
 * Builds, lists, extracts and tests resource packs, each command answering 0 for success and 1 for
 * failure. Text is handled as GBK and turned into UTF-8 only when printed, results to stdout and
 * complaints to stderr. The commands that read a pack open it through OpenForReading and fail if
 * the archive reports a problem with any entry. Building from a folder adds the files here and
 * ends in Finish, while building from an index leaves the work to the resource manager and follows
 * it through a callback.
 */
#include "tools/packtool/PackCommands.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/resources/ArchiveFile.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ResourceManager.h"
#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace {

// Prints GBK text to the terminal.
void Say(const std::string& gbk) {
  std::string text = platform::GbkToUtf8(gbk);
  std::fwrite(text.data(), 1, text.size(), stdout);
}

void Complain(const std::string& gbk) {
  std::string text = platform::GbkToUtf8(gbk);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

// Every file below folder, as names relative to it with "/" separators.
void CollectFiles(const std::string& folder, const std::string& prefix, std::vector<std::string>& out) {
  for (const platform::DirectoryEntry& entry : platform::ListDirectory(folder)) {
    // The top level passes an empty prefix, so its names get no leading slash: "a.txt" there,
    // "ui/a.txt" one folder down.
    std::string relative = prefix.empty() ? entry.name : prefix + "/" + entry.name;
    if (entry.isDirectory) {
      CollectFiles(folder + "/" + entry.name, relative, out);
    } else {
      // Only files are listed, so a folder with nothing in it leaves no trace in the pack.
      out.push_back(relative);
    }
  }
}

bool OpenForReading(ArchiveFile& archive, const std::string& pack, const std::string& password) {
  if (archive.Open(pack.c_str(), password.c_str(), 0)) return true;
  Complain("packtool: cannot open " + pack + ": " + archive.GetLastError() + "\n");
  return false;
}

// An entry's name as a line shows it: the pack chose the bytes, so control
// bytes are escaped as the log escapes them; a name can neither start a
// line of its own nor send the terminal an escape sequence.
std::string Shown(const std::string& name) { return LogFile::LineText(name); }

// One line per entry: its name and why.
void ReportProblems(const char* what, const std::vector<ArchiveEntryProblem>& problems) {
  for (const ArchiveEntryProblem& problem : problems)
    Complain(std::string("packtool: ") + what + ": " + Shown(problem.name) + " (" + problem.reason + ")\n");
}

// Closes the pack even when some files could not be added. A failed close gives 1 whatever ok
// says.
int Finish(ArchiveFile& archive, const std::string& pack, bool ok) {
  if (!archive.Close(nullptr)) {
    Complain("packtool: cannot finish " + pack + "\n");
    return 1;
  }
  return ok ? 0 : 1;
}

}  // namespace

int BuildPackFromFolder(const std::string& pack, const std::string& folder, const std::string& password) {
  std::string root = AbsolutePath(folder.c_str());
  if (!platform::DirectoryExists(root)) {
    Complain("packtool: no folder " + folder + "\n");
    return 1;
  }
  std::vector<std::string> names;
  // The names are gathered before the pack is created, so a new pack written into the same folder
  // does not list itself.
  CollectFiles(root, "", names);
  ArchiveFile archive;
  if (!archive.Open(pack.c_str(), password.c_str(), 1)) {
    Complain("packtool: cannot create " + pack + "\n");
    return 1;
  }
  bool ok = true;
  for (const std::string& name : names) {
    std::string path = root + "/" + name;
    if (platform::FileSize(path) == 0) {
      // An empty file is reported and left out, but the command can still succeed.
      Complain("packtool: skipped empty file " + name + "\n");
      continue;
    }
    if (!archive.AddFile(name.c_str(), path.c_str())) {
      Complain("packtool: cannot add " + name + "\n");
      // The loop goes on after a failure, so one run names each file that could not be added.
      ok = false;
    }
  }
  return Finish(archive, pack, ok);
}

int BuildPackFromIndex(const std::string& pack, const std::string& index, const std::string& password) {
  bool ok = true;
  // Only kFailed makes the command fail; a refused entry is reported and the build still counts as
  // good. The lambda changes the local ok by reference, so it must not be kept beyond this
  // function.
  auto report = [&](const char* kind, const char* file, PackFileOutcome outcome) {
    switch (outcome) {
      case PackFileOutcome::kAdded: break;
      case PackFileOutcome::kRefused:
        // An empty file name has nothing to show, so it gets a message of its own.
        Complain(*file ? std::string("packtool: a ") + kind + " outside the index's folder is skipped: " + file + "\n"
                       : std::string("packtool: a ") + kind + " without a file name is skipped\n");
        break;
      case PackFileOutcome::kFailed:
        Complain(std::string("packtool: cannot add ") + file + "\n");
        ok = false;
        break;
    }
  };
  if (!GetResourceManager().BuildResourcePack(pack.c_str(), password.c_str(), index.c_str(), report)) {
    Complain("packtool: cannot build " + pack + " from the index " + index + "\n");
    return 1;
  }
  return ok ? 0 : 1;
}

int ListPack(const std::string& pack, const std::string& password) {
  ArchiveFile archive;
  if (!OpenForReading(archive, pack, password)) return 1;
  std::vector<ArchiveEntryProblem> problems;
  for (const ArchiveEntryInfo& entry : archive.ListEntries(&problems)) {
    char line[96];
    // Only the fixed columns go through the buffer, at most 53 characters even with two 20-digit
    // sizes. The name is appended afterwards, so its length cannot cut the line short.
    std::snprintf(line, sizeof line, "%10llu %10llu %08x %s ", static_cast<unsigned long long>(entry.size),
                  static_cast<unsigned long long>(entry.compressedSize), entry.crc,
                  entry.encrypted ? "E" : "-");
    Say(line + Shown(entry.name) + "\n");
  }
  // A directory cut short lists only its first entries: said, and a failure.
  std::fflush(stdout);
  // The flush has to come first: stdout may be buffered while stderr is not, and the problems
  // could otherwise appear ahead of the listing.
  ReportProblems("not listed", problems);
  return problems.empty() ? 0 : 1;
}

int ExtractPack(const std::string& pack, const std::string& folder, const std::string& password) {
  ArchiveFile archive;
  if (!OpenForReading(archive, pack, password)) return 1;
  std::string root = AbsolutePath(folder.c_str());
  if (!MakeDirectories(root.c_str())) {
    Complain("packtool: cannot create " + folder + "\n");
    return 1;
  }
  ArchiveExtraction result = archive.Extract(root.c_str(), nullptr, true);
  ReportProblems("not extracted", result.problems);
  Say("packtool: " + std::to_string(result.written) + " of " + std::to_string(result.files) + " files written\n");
  // Both conditions count: 9 of 10 files written is a failure even when no problem was recorded.
  return result.problems.empty() && result.written == result.files ? 0 : 1;
}

int TestPack(const std::string& pack, const std::string& password) {
  ArchiveFile archive;
  if (!OpenForReading(archive, pack, password)) return 1;
  std::vector<ArchiveEntryProblem> problems = archive.TestAll();
  // Prints nothing when the list is empty, so a good pack gets only the line below.
  ReportProblems("failed", problems);
  if (!problems.empty()) return 1;
  Say("packtool: no errors in " + pack + "\n");
  return 0;
}
