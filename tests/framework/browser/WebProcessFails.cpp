// Loaded into the programs a test starts (LD_PRELOAD): the engine's web
// process fails as it starts. Without VM_WEB_PROCESS_FAULT it ends at once,
// as in an engine whose web process cannot start. With it, the file it names
// says what each web process does as it starts, so that a test can turn the
// fault on and off: "exit" ends it, "exit-once" ends it and lets the next
// ones run, "stop" stops it (it never answers; it goes when the program that
// started it ends), anything else - or no file - lets it run. Every other
// program runs on untouched.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// The fault the file names, as its first word ("" for none).
void ReadFault(const char* path, char* fault, size_t size) {
  fault[0] = '\0';
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  const ssize_t n = read(fd, fault, size - 1);
  close(fd);
  fault[n > 0 ? n : 0] = '\0';
  fault[std::strcspn(fault, " \t\r\n")] = '\0';
}

}  // namespace

__attribute__((constructor)) static void FailTheWebProcess() {
  if (std::strcmp(program_invocation_short_name, "WPEWebProcess") != 0) return;
  const char* file = std::getenv("VM_WEB_PROCESS_FAULT");
  if (!file || !*file) _exit(1);
  char fault[16];
  ReadFault(file, fault, sizeof fault);
  if (std::strcmp(fault, "exit") == 0) _exit(1);
  if (std::strcmp(fault, "exit-once") == 0) {
    const int fd = open(file, O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd >= 0) close(fd);
    _exit(1);
  }
  if (std::strcmp(fault, "stop") == 0) {
    // A stopped process outlives no test: it is killed with the program.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1) _exit(1);
    raise(SIGSTOP);
  }
}
