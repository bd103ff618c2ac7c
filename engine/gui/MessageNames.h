#pragma once
// Readable names of window messages for log lines, posting thread messages
// with a logged failure, and waiting on an event with a logged time-out.
#include <cstdint>

namespace platform {
class ManualResetEvent;
}

// The classic name of a standard window message ("WM_LBUTTONDOWN"), or null
// for any other number (WM_USER and the engine's own messages included).
const char* GetMessageName(uint32_t message);

// Posts a message to the thread that owns the window (a thread message on
// the UI queue); a failure is logged with the message's name. 1 or 0.
int PostThreadMessageChecked(void* window, uint32_t message, uintptr_t wparam, intptr_t lparam);

// Waits for the event up to the time (platform::kWaitForever: no limit).
// 1 when it is set; 0 for no event or a time-out (logged).
int WaitForObject(platform::ManualResetEvent* event, uint32_t milliseconds);
