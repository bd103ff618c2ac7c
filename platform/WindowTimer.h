#pragma once
// Window timers: a timer posts WM_TIMER (wparam = the timer's id) to its
// window every period, so the window's owner handles it on the UI thread in
// queue order. One timer thread serves every window; a window that is no
// longer registered with the message queue loses its timers.
#include <cstdint>

namespace platform {

using WindowHandle = void*;

// Starts or restarts the window's timer with that id (period at least 1 ms).
// Answers false for a null window or a zero period.
bool SetWindowTimer(WindowHandle window, uintptr_t id, uint32_t periodMs);
// Stops it; answers whether it was running.
bool KillWindowTimer(WindowHandle window, uintptr_t id);
// Stops every timer of the window.
void KillWindowTimers(WindowHandle window);
bool IsWindowTimerRunning(WindowHandle window, uintptr_t id);

}  // namespace platform
