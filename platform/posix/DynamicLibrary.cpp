#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

namespace platform {
namespace {

thread_local std::string t_lastError;

void RememberError() {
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
  const bool bare = path.find('/') == std::string::npos;
  if (bare && !folder.empty()) {
    std::string beside = folder;
    if (beside.back() != '/') beside += '/';
    if (void* handle = dlopen((beside + path).c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
  }
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) RememberError();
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
