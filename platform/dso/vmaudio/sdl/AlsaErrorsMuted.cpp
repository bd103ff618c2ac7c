#include "AlsaErrorsMuted.h"

#include <dlfcn.h>

namespace vmaudio {
namespace {

// ALSA's error handler and the call that sets it (null: ALSA's default,
// which prints).
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void Silent(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

AlsaErrorsMuted::AlsaErrorsMuted() {
  library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library_) return;
  setHandler_ = dlsym(library_, "snd_lib_error_set_handler");
  if (setHandler_) reinterpret_cast<SetErrorHandler>(setHandler_)(&Silent);
}

AlsaErrorsMuted::~AlsaErrorsMuted() {
  // Restored before this library (which holds the silent handler) can go.
  if (setHandler_) reinterpret_cast<SetErrorHandler>(setHandler_)(nullptr);
  if (library_) dlclose(library_);
}

}  // namespace vmaudio
