#pragma once
// What the web views do once a frame on the UI thread, after the engine's
// events of the frame were served: the calls other threads handed over
// (UiThreadCalls.h), then each task added here (a chat page sending the
// lines it gained in one piece). Installed as the frame loop's work
// (platform/MainContextPump.h) the first time either is needed.
namespace frame_tasks {

using Task = void (*)(void* data);

// UI thread. A task runs on every frame until removed; adding one twice
// runs it once.
void Add(Task task, void* data);
void Remove(Task task, void* data);

// Makes the frame loop run the views' work (any thread; once is enough).
void Install();

}  // namespace frame_tasks
