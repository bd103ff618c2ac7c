/*
 * Loads shared libraries with dlopen, trying a bare name in the given folder before the system's
 * search path. The reason for a failed load is kept per thread for LastLibraryError.
 */
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

namespace platform {
namespace {

thread_local std::string t_lastError;

void RememberError() {
  // dlerror also clears the message it returns, so the text is copied at once.
  const char* text = dlerror();
  t_lastError = text ? text : "unknown loader error";
}

}  // namespace

LibraryHandle LoadLibrary(const std::string& path, const std::string& folder) {
  t_lastError.clear();
  if (path.empty()) {
    t_lastError = "empty library name";
    return nullptr;
  }
  // A name with a slash is a path already, and the folder is not applied to it.
  const bool bare = path.find('/') == std::string::npos;
  std::string besideError;
  if (bare && !folder.empty()) {
    std::string beside = folder;
    if (beside.back() != '/') beside += '/';
    beside += path;
    if (void* handle = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
    // A library that lies there but does not load: its reason is the one
    // told, rather than the search path's miss that follows.
    if (access(beside.c_str(), F_OK) == 0) {
      RememberError();
      // Saved now, because a failure of the second dlopen overwrites t_lastError.
      besideError = t_lastError;
    }
  }
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    RememberError();
    if (!besideError.empty()) t_lastError = besideError;
  }
  return handle;
}

void* FindLibraryFunction(LibraryHandle library, const char* name) {
  if (!library || !name) return nullptr;
  return dlsym(library, name);
}

void FreeLibrary(LibraryHandle library) {
  if (library) dlclose(library);
}

std::string LastLibraryError() { return t_lastError; }

}  // namespace platform
