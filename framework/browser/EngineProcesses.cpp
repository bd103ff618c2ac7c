#include "framework/browser/EngineProcesses.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The engine's helper programs are named so ("WPEWebProcess",
// "WPENetworkProcess"; the kernel keeps the first 15 bytes of a name).
constexpr char kEngineNamePrefix[] = "WPE";

// Everything up to the signal handler below runs inside it too: system
// calls and the string functions that are safe there, nothing allocated,
// no stdio, no locks.

struct ProcessStat {
  pid_t parent = 0;
  char state = 0;  // 'T' stopped, 't' stopped by a debugger, 'Z' a zombie...
  bool engine = false;
};

// A decimal number from text, or -1 when the text is not one.
long ParseNumber(const char* text, const char** end) {
  long value = 0;
  const char* c = text;
  for (; *c >= '0' && *c <= '9'; ++c) {
    if (value > 100000000) return -1;
    value = value * 10 + (*c - '0');
  }
  if (end) *end = c;
  return c == text ? -1 : value;
}

// The parent, state and name of a process, from its stat line
// ("pid (name) state ppid ..."; the name may hold spaces and brackets).
bool ReadStat(const char* pid, ProcessStat* stat) {
  char path[64] = "/proc/";
  const size_t length = std::strlen(pid);
  if (length > 20) return false;
  std::memcpy(path + 6, pid, length);
  std::memcpy(path + 6 + length, "/stat", 6);
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char line[256];
  ssize_t got;
  do {
    got = read(fd, line, sizeof line - 1);
  } while (got < 0 && errno == EINTR);
  close(fd);
  if (got <= 0) return false;
  line[got] = '\0';
  const char* open = std::strchr(line, '(');
  const char* close = std::strrchr(line, ')');
  if (!open || !close || close < open || close[1] != ' ' || !close[2] || close[3] != ' ') return false;
  const long parent = ParseNumber(close + 4, nullptr);
  if (parent < 0) return false;
  stat->parent = static_cast<pid_t>(parent);
  stat->state = close[2];
  stat->engine = static_cast<size_t>(close - open - 1) >= sizeof kEngineNamePrefix - 1 &&
                 std::strncmp(open + 1, kEngineNamePrefix, sizeof kEngineNamePrefix - 1) == 0;
  return true;
}

// Visits each of the engine's processes among this program's children,
// reading /proc with system calls only.
template <typename Visit>
void ForEachEngineProcess(Visit visit) {
  const int proc = open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (proc < 0) return;
  const pid_t self = getpid();
  alignas(8) char buffer[4096];
  for (;;) {
    const ssize_t got = getdents64(proc, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
      at += entry->d_reclen;
      const char* end = nullptr;
      const long pid = ParseNumber(entry->d_name, &end);
      ProcessStat stat;
      if (pid > 0 && !*end && ReadStat(entry->d_name, &stat) && stat.parent == self && stat.engine)
        visit(static_cast<pid_t>(pid), stat.state);
    }
  }
  close(proc);
}

bool Stopped(char state) { return state == 'T' || state == 't'; }

// The signals that end a program unless it handles them: those asked of it
// from outside, and those of a crash (a crash ends it just the same, and its
// stopped web processes would stay).
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP};
// What each of those signals did before the handler below took it over.
struct sigaction previousActions[sizeof kEndingSignals / sizeof kEndingSignals[0]];

void OnEndingSignal(int signal, siginfo_t* info, void* context) {
  const int savedErrno = errno;
  size_t which = 0;
  while (kEndingSignals[which] != signal) ++which;
  const struct sigaction& previous = previousActions[which];
  const bool programHandles = (previous.sa_flags & SA_SIGINFO) || previous.sa_handler != SIG_DFL;
  // A stopped process is of no use to anyone now; a running one serves the
  // program's own close, and ends with the program.
  ForEachEngineProcess([programHandles](pid_t pid, char state) {
    if (!programHandles || Stopped(state)) kill(pid, SIGKILL);
  });
  if (programHandles) {
    if (previous.sa_flags & SA_SIGINFO)
      previous.sa_sigaction(signal, info, context);
    else
      previous.sa_handler(signal);
    errno = savedErrno;
    return;
  }
  // The signal's own action, as if this handler had never been: it is
  // delivered again once the handler returns, and ends the program with the
  // status it would have had.
  struct sigaction original = {};
  original.sa_handler = SIG_DFL;
  sigemptyset(&original.sa_mask);
  sigaction(signal, &original, nullptr);
  raise(signal);
  errno = savedErrno;
}

void HandleEndingSignals() {
  for (size_t i = 0; i < sizeof kEndingSignals / sizeof kEndingSignals[0]; ++i) {
    struct sigaction current = {};
    if (sigaction(kEndingSignals[i], nullptr, &current) != 0) continue;
    // An ignored signal does not end the program (nohup, a background job).
    if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) continue;
    previousActions[i] = current;
    struct sigaction action = {};
    action.sa_sigaction = OnEndingSignal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    // None of the others breaks in while the processes are looked for.
    sigemptyset(&action.sa_mask);
    for (const int other : kEndingSignals) sigaddset(&action.sa_mask, other);
    sigaction(kEndingSignals[i], &action, nullptr);
  }
}

}  // namespace

std::vector<pid_t> EngineProcesses() {
  std::vector<pid_t> found;
  ForEachEngineProcess([&found](pid_t pid, char) { found.push_back(pid); });
  return found;
}

void EndEngineProcesses() {
  // Killing works on a stopped process too.
  ForEachEngineProcess([](pid_t pid, char) { kill(pid, SIGKILL); });
}

void EndEngineProcessesWithTheProgram() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::atexit(EndEngineProcesses);
  // The handler's code stays loaded: the module that holds it (libvmweb.so)
  // is never unloaded.
  HandleEndingSignals();
}
