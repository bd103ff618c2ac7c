#pragma once
// The main context through which an outside library (the web engine)
// delivers its events - replies, pixels, signals - to the UI thread. Nothing
// touches it until EnableMainContext: a program without the engine never
// runs it. Once enabled it is drained once a frame (bounded, so a busy page
// cannot stall the frame) and the UI thread's wait for messages waits in it
// too, so its events are served as they arrive rather than at the next frame.
#include <cstdint>

namespace platform {

// UI thread; from now on the UI thread's waits serve the context.
void EnableMainContext();
bool MainContextEnabled();
// Dispatches what is ready without blocking, at most maxDispatches sources
// and about budgetMicros of time; answers the dispatches made.
int PumpMainContext(int maxDispatches = 64, uint32_t budgetMicros = 6000);
// Blocks up to timeoutMs for the context's next event (or a wake) and
// dispatches it; false when nothing came.
bool WaitMainContext(uint32_t timeoutMs);
// Ends a WaitMainContext early; any thread.
void WakeMainContext();

// Work of one owner run after the pump on every frame (the web views' calls
// carried over from other threads); null removes it.
void SetFrameWork(void (*work)(void* context), void* context);
// Work of one owner run first on every frame, before the pump (the web
// views let the engine draw their next frames then); null removes it.
void SetFrameStartWork(void (*work)(void* context), void* context);
// The frame's share: the frame-start work, the bounded pump, then the frame
// work. Called by the frame loops on the UI thread; cheap when nothing is
// enabled or set.
void RunFrameWork();
// How many frames RunFrameWork has begun, and whether the program runs
// frames now (one began within the last maxAgeMicros).
uint64_t FramesBegun();
bool FramesRunning(uint32_t maxAgeMicros);

}  // namespace platform
