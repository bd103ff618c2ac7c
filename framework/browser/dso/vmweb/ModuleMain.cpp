// The engine's module: its one exported function, and the program's
// functions the engine's views call, each forwarded to the services the
// program handed over (the module links nothing of the program itself).
#include <cstdarg>
#include <cstdio>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "framework/browser/EmotionImages.h"
#include "framework/browser/FrameTasks.h"
#include "framework/browser/UiThreadCalls.h"
#include "framework/browser/WebEngineModule.h"
#include "platform/Clock.h"
#include "platform/MainContextPump.h"
#include "platform/MessageQueue.h"

namespace {

// Set by VmWebEngineModule and read by the forwarding functions below without a check, so the
// module's entry must have accepted the services before any of them runs. The pointer is kept, not
// a copy, so the services must outlive the module's use of them.
const WebHostServices* host = nullptr;

}  // namespace

extern "C" __attribute__((visibility("default"))) const WebEngineEntry* VmWebEngineModule(
    const WebHostServices* services) {
  // Version and size must both match, since the table is read by its layout. A refusal answers
  // null and leaves host as it was.
  if (!services || services->version != kWebEngineModuleVersion || services->size != sizeof(WebHostServices))
    return nullptr;
  host = services;
  return &EngineEntry();
}

const char* WriteLog(int mode, const char* format, ...) {
  // One buffer per thread: the returned text holds until the same thread's next WriteLog. Longer
  // output is cut to 4095 characters and a zero.
  thread_local char text[4096];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // A negative count means the formatting failed and the buffer's content cannot be relied on, so
  // an empty text is logged.
  if (n < 0) text[0] = '\0';
  host->log(mode, text);
  return text;
}

TextureHandle CreateTexture(int32_t width, int32_t height, Color32 fill) { return host->createTexture(width, height, fill); }
int DestroyTexture(TextureHandle texture) { return host->destroyTexture(texture); }
int32_t GetTextureWidth(TextureHandle texture, int which) { return host->textureWidth(texture, which); }
int32_t GetTextureHeight(TextureHandle texture) { return host->textureHeight(texture); }
uint32_t* GetTexturePixels(TextureHandle texture) { return host->texturePixels(texture); }
std::string GetBaseDir() { return host->baseDir(); }
// Hands out the program's own object, so the module and the program share one set of images.
EmotionImages& EmotionImages::Get() { return *host->emotionImages; }

namespace platform {

uint32_t TickCount() { return host->tickCount(); }
MessageQueue& GetMessageQueue() { return *host->messageQueue; }
// Passes the queue itself along, because the services table holds plain functions that have no
// object of their own.
bool MessageQueue::Post(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  return host->post(this, window, message, wparam, lparam);
}
void EnableMainContext() { host->enableMainContext(); }
bool WaitMainContext(uint32_t timeoutMs) { return host->waitMainContext(timeoutMs); }
void SetFrameStartWork(void (*work)(void*), void* context) { host->setFrameStartWork(work, context); }
uint64_t FramesBegun() { return host->framesBegun(); }
bool FramesRunning(uint32_t maxAgeMicros) { return host->framesRunning(maxAgeMicros); }

}  // namespace platform

namespace frame_tasks {

void Add(Task task, void* data) { host->addFrameTask(task, data); }
void Remove(Task task, void* data) { host->removeFrameTask(task, data); }

}  // namespace frame_tasks

namespace ui_thread_calls {

bool Run(const std::shared_ptr<ViewLife>& life, const std::function<void()>& call) {
  return host->runOnViewThread(life, call);
}

}  // namespace ui_thread_calls
