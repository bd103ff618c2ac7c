// Loaded into the programs a test starts (LD_PRELOAD): the engine's web
// process ends as it starts, as in an engine whose web process cannot start.
// Every other program runs on untouched.
#include <errno.h>
#include <unistd.h>

#include <cstring>

__attribute__((constructor)) static void EndTheWebProcess() {
  if (std::strcmp(program_invocation_short_name, "WPEWebProcess") == 0) _exit(1);
}
