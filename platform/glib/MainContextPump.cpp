/*
 * Runs GLib's default main context from inside a frame loop that the program drives itself. Until
 * it is enabled, pumping, waiting and waking do nothing. Each frame stamps its start, then runs
 * the start hook, the pending GLib sources and the frame hook, in that order.
 */
#include "platform/MainContextPump.h"

#include <glib.h>

#include <atomic>

namespace platform {
namespace {

std::atomic<bool> enabled{false};
void (*frameWork)(void*) = nullptr;
void* frameWorkContext = nullptr;
void (*frameStartWork)(void*) = nullptr;
void* frameStartContext = nullptr;
uint64_t framesBegun = 0;
gint64 lastFrameStart = 0;

gboolean EndWait(gpointer) { return G_SOURCE_REMOVE; }

}  // namespace

void EnableMainContext() { enabled.store(true); }

bool MainContextEnabled() { return enabled.load(); }

int PumpMainContext(int maxDispatches, uint32_t budgetMicros) {
  if (!enabled.load()) return 0;
  const gint64 deadline = g_get_monotonic_time() + budgetMicros;
  int dispatched = 0;
  // The time is checked after each dispatch, so even a zero budget lets one ready source run.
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
  // EndWait removes the timer when it fires, so a destroyed source means the time ran out. The
  // reference still held keeps this query valid.
  const bool timedOut = g_source_is_destroyed(timer);
  // After an early wake the timer is still attached and would otherwise fire in a later iteration.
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

void SetFrameStartWork(void (*work)(void*), void* context) {
  frameStartWork = work;
  frameStartContext = context;
}

void RunFrameWork() {
  ++framesBegun;
  lastFrameStart = g_get_monotonic_time();
  if (frameStartWork) frameStartWork(frameStartContext);
  PumpMainContext();
  if (frameWork) frameWork(frameWorkContext);
}

uint64_t FramesBegun() { return framesBegun; }

bool FramesRunning(uint32_t maxAgeMicros) {
  // The age counts from the start of the latest frame, not its end.
  return framesBegun > 0 && g_get_monotonic_time() - lastFrameStart <= maxAgeMicros;
}

}  // namespace platform
