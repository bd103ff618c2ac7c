/*
 * Settles one process-wide back end and remembers it in an atomic. SelectBackend turns a name into
 * a value and records it under a lock; CurrentBackend reads the atomic without the lock and goes
 * through SelectBackend while nothing is chosen.
 */
#include "platform/Backend.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>

namespace platform {
namespace {

std::mutex g_choiceLock;
std::atomic<int> g_chosen{-1};  // -1 = not chosen yet, else the Backend value

}  // namespace

std::optional<Backend> ParseBackendName(std::string_view name) {
  if (name == "headless") return Backend::Headless;
  if (name == "sdl") return Backend::Sdl;
  return std::nullopt;
}

const char* BackendName(Backend backend) {
  return backend == Backend::Headless ? "headless" : "sdl";
}

bool SelectBackend(const char* name) {
  std::string wanted;
  if (name) {
    wanted = name;
  } else {
    const char* env = std::getenv("VM_BACKEND");
    wanted = (env && *env) ? env : "sdl";
  }
  std::optional<Backend> parsed = ParseBackendName(wanted);
  if (!parsed) {
    DebugOutput("platform: unknown back end \"" + wanted + "\" (expected \"headless\" or \"sdl\")\n");
    return false;
  }
  // The check and the store share this lock, so two threads choosing different names cannot both
  // succeed: with 1 (sdl) stored, "headless" parses to 0 and is refused.
  std::lock_guard<std::mutex> guard(g_choiceLock);
  int current = g_chosen.load();
  if (current >= 0 && current != static_cast<int>(*parsed)) {
    DebugOutput(std::string("platform: back end already chosen as \"") +
                BackendName(static_cast<Backend>(current)) + "\", cannot switch to \"" + wanted + "\"\n");
    return false;
  }
  g_chosen.store(static_cast<int>(*parsed));
  return true;
}

Backend CurrentBackend() {
  int current = g_chosen.load();
  if (current >= 0) return static_cast<Backend>(current);
  if (!SelectBackend(nullptr)) {
    DebugOutput("platform: no usable back end; set VM_BACKEND to \"headless\" or \"sdl\"\n");
    std::exit(2);
  }
  // Read afresh because current still holds -1 from before the selection.
  return static_cast<Backend>(g_chosen.load());
}

}  // namespace platform
