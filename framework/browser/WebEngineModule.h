#pragma once
// The views on the web engine live in a module of their own (libvmweb.so),
// loaded at run time, so that a program starts without the engine's
// libraries and falls back to our own views. What crosses between the
// program and the module: the program's services the engine's views use,
// handed to the module's one exported function (kWebEngineModuleMain), and
// what the module answers. Both sides are built from one source tree with
// one compiler: the version guards against a module of another build.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Color32.h"
#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/FrameTasks.h"

class ChatPage;
class EmotionImages;
class RichDocument;
class ViewLife;
class WebView;
namespace platform {
class MessageQueue;
}

constexpr uint32_t kWebEngineModuleVersion = 2;
constexpr char kWebEngineModuleFile[] = "libvmweb.so";
constexpr char kWebEngineModuleMain[] = "VmWebEngineModule";

// The program's own services (the engine's, the platform's and the views'),
// as the module calls them.
struct WebHostServices {
  uint32_t version = kWebEngineModuleVersion;
  uint32_t size = sizeof(WebHostServices);
  void (*log)(int mode, const char* text);
  TextureHandle (*createTexture)(int32_t width, int32_t height, Color32 fill);
  int (*destroyTexture)(TextureHandle texture);
  int32_t (*textureWidth)(TextureHandle texture, int which);
  int32_t (*textureHeight)(TextureHandle texture);
  uint32_t* (*texturePixels)(TextureHandle texture);
  std::string (*baseDir)();
  uint32_t (*tickCount)();
  platform::MessageQueue* messageQueue;
  bool (*post)(platform::MessageQueue* queue, void* window, uint32_t message, uintptr_t wparam, intptr_t lparam);
  void (*enableMainContext)();
  bool (*waitMainContext)(uint32_t timeoutMs);
  void (*setFrameStartWork)(void (*work)(void* context), void* context);
  uint64_t (*framesBegun)();
  bool (*framesRunning)(uint32_t maxAgeMicros);
  void (*addFrameTask)(frame_tasks::Task task, void* data);
  void (*removeFrameTask)(frame_tasks::Task task, void* data);
  bool (*runOnViewThread)(const std::shared_ptr<ViewLife>& life, const std::function<void()>& call);
  EmotionImages* emotionImages;
};

// What the engine offers the program.
struct WebEngineEntry {
  uint32_t version = kWebEngineModuleVersion;
  uint32_t size = sizeof(WebEngineEntry);
  // Starts the engine (once); false with the reason why it cannot.
  bool (*start)(std::string* why);
  // Started and not given up.
  bool (*running)();
  // A new page view (EnginePageView).
  WebView* (*newPageView)();
  // The chat's locked page following the document, or null when it cannot
  // be made.
  ChatPage* (*newChatPage)(const RichDocument& document, int32_t width, int32_t height);
};

// The module's exported function: its entry for the program's services, or
// null for another version.
using WebEngineModuleMain = const WebEngineEntry* (*)(const WebHostServices* host);

// The engine's entry (EngineEntry.cpp): in the module, and in the programs
// that link the engine in (its tests).
const WebEngineEntry& EngineEntry();
