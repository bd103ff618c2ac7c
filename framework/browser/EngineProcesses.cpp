#include "framework/browser/EngineProcesses.h"

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The engine's helper programs are named so ("WPEWebProcess",
// "WPENetworkProcess"; the kernel keeps the first 15 bytes of a name).
constexpr char kEngineNamePrefix[] = "WPE";

// The parent and the name of a process, from its stat line
// ("pid (name) state ppid ..."; the name may hold spaces and brackets).
bool ReadStat(const char* pid, pid_t* parent, char* name, size_t nameSize) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%s/stat", pid);
  FILE* file = std::fopen(path, "re");
  if (!file) return false;
  char line[512];
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  if (!read) return false;
  const char* open = std::strchr(line, '(');
  const char* close = std::strrchr(line, ')');
  if (!open || !close || close < open) return false;
  const size_t length = std::min(static_cast<size_t>(close - open - 1), nameSize - 1);
  std::memcpy(name, open + 1, length);
  name[length] = '\0';
  char state = 0;
  long ppid = 0;
  if (std::sscanf(close + 1, " %c %ld", &state, &ppid) != 2) return false;
  *parent = static_cast<pid_t>(ppid);
  return true;
}

}  // namespace

std::vector<pid_t> EngineProcesses() {
  std::vector<pid_t> found;
  DIR* proc = opendir("/proc");
  if (!proc) return found;
  const pid_t self = getpid();
  while (const dirent* entry = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (pid <= 0 || *end) continue;
    pid_t parent = 0;
    char name[32];
    if (ReadStat(entry->d_name, &parent, name, sizeof name) && parent == self &&
        std::strncmp(name, kEngineNamePrefix, sizeof kEngineNamePrefix - 1) == 0)
      found.push_back(static_cast<pid_t>(pid));
  }
  closedir(proc);
  return found;
}

void EndEngineProcesses() {
  // Killing works on a stopped process too.
  for (const pid_t pid : EngineProcesses()) kill(pid, SIGKILL);
}
