#include "framework/browser/EngineEnvironment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/LogFile.h"
#include "platform/TextCodec.h"

namespace {

bool Unset(const char* name) {
  const char* value = std::getenv(name);
  return !value || !*value;
}

}  // namespace

bool UsableFolder(const char* path) {
  struct stat st {};
  return path && *path == '/' && stat(path, &st) == 0 && S_ISDIR(st.st_mode) && access(path, W_OK | X_OK) == 0;
}

void PrepareEngineEnvironment() {
  // The software renderer's shader cache stays off the user's home.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  // The pages are drawn into our own window, where no accessibility tool
  // reaches them: the engine does not look for an accessibility bus (and
  // does not print that it found none).
  if (!std::getenv("WEBKIT_A11Y_BUS_ADDRESS")) setenv("WEBKIT_A11Y_BUS_ADDRESS", "", 1);
  // Without a runtime folder the settings library would keep its state in
  // the user's home: settings are then read from memory only.
  if (Unset("XDG_RUNTIME_DIR") && Unset("GSETTINGS_BACKEND")) setenv("GSETTINGS_BACKEND", "memory", 1);
  // The engine writes its temporary files (the chat's compiled content
  // filter among them) to $TMPDIR: one that is no usable folder is replaced.
  if (const char* tmp = std::getenv("TMPDIR"); tmp && !UsableFolder(tmp)) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* instead = UsableFolder("/tmp") ? "/tmp" : UsableFolder(runtime) ? runtime : nullptr;
    WriteLog(kLogToFile, "Web views: TMPDIR %s is no usable folder; the engine's temporary files go to %s",
             platform::Utf8ToGbk(tmp).c_str(), instead ? platform::Utf8ToGbk(instead).c_str() : "nowhere");
    if (instead) setenv("TMPDIR", std::string(instead).c_str(), 1);
  }
}
