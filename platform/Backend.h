#pragma once
// The platform layer's back-end choice and, for convenience, every core
// service of the layer below the engine.
//
// The back end is chosen once per process by name: "headless" (tests, CI:
// no display, no sound card) or "sdl" (the real one). The name comes from
// the VM_BACKEND environment variable; unset means "sdl". An unknown name is
// an error, never a silent fallback to another back end.

#include <optional>
#include <string_view>

#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/TextCodec.h"
#include "platform/Threads.h"

namespace platform {

enum class Backend { Headless, Sdl };

// "headless" or "sdl" (exact, lower case); anything else has no value.
std::optional<Backend> ParseBackendName(std::string_view name);
const char* BackendName(Backend backend);

// Chooses the back end. A null name reads VM_BACKEND (unset or empty =
// "sdl"). Answers false, with a line on the debugger output, for an unknown
// name or when a different back end was already chosen; choosing the same
// back end again is harmless.
bool SelectBackend(const char* name = nullptr);

// The chosen back end; on first use it is chosen from VM_BACKEND. An
// unknown VM_BACKEND name ends the process with a message (no fallback).
Backend CurrentBackend();
inline bool IsHeadless() { return CurrentBackend() == Backend::Headless; }

}  // namespace platform
