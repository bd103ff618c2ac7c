#include "platform/MainContextPump.h"

#include <glib.h>

#include <atomic>

namespace platform {
namespace {

std::atomic<bool> enabled{false};
void (*frameWork)(void*) = nullptr;
void* frameWorkContext = nullptr;

gboolean EndWait(gpointer) { return G_SOURCE_REMOVE; }

}  // namespace

void EnableMainContext() { enabled.store(true); }

bool MainContextEnabled() { return enabled.load(); }

int PumpMainContext(int maxDispatches, uint32_t budgetMicros) {
  if (!enabled.load()) return 0;
  const gint64 deadline = g_get_monotonic_time() + budgetMicros;
  int dispatched = 0;
  while (dispatched < maxDispatches && g_main_context_iteration(nullptr, FALSE)) {
    ++dispatched;
    if (g_get_monotonic_time() >= deadline) break;
  }
  return dispatched;
}

bool WaitMainContext(uint32_t timeoutMs) {
  if (!enabled.load()) return false;
  // A timer source bounds the blocking iteration; a wake ends it early.
  GSource* timer = g_timeout_source_new(timeoutMs);
  g_source_set_callback(timer, EndWait, nullptr, nullptr);
  g_source_attach(timer, nullptr);
  const bool fired = g_main_context_iteration(nullptr, TRUE);
  const bool timedOut = g_source_is_destroyed(timer);
  g_source_destroy(timer);
  g_source_unref(timer);
  return fired && !timedOut;
}

void WakeMainContext() {
  if (enabled.load()) g_main_context_wakeup(nullptr);
}

void SetFrameWork(void (*work)(void*), void* context) {
  frameWork = work;
  frameWorkContext = context;
}

void RunFrameWork() {
  PumpMainContext();
  if (frameWork) frameWork(frameWorkContext);
}

}  // namespace platform
