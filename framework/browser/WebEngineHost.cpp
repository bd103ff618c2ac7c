/*
 * Decides once whether web views run on the web engine, then makes views through it. The first
 * Start takes a table of functions, either one registered beforehand or one obtained from a module
 * loaded at run time, and calls its start function. A loaded module is handed a table of the
 * program's own functions in exchange. Later requests for a view go through the engine's table and
 * give null once it no longer runs.
 */
#include "framework/browser/WebEngineHost.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "framework/browser/EmotionImages.h"
#include "framework/browser/UiThreadCalls.h"
#include "platform/Clock.h"
#include "platform/DynamicLibrary.h"
#include "platform/MainContextPump.h"
#include "platform/MessageQueue.h"

namespace {

const WebEngineEntry* linkedEngine = nullptr;

// The services as the module calls them.
const WebHostServices& Services() {
  // Built on the first call and kept until the program exits, so the address given to the module
  // outlives the call that passes it.
  static const WebHostServices services = [] {
    WebHostServices s;
    // The text goes in as an argument, so a percent sign in it is not read as a format.
    s.log = [](int mode, const char* text) { WriteLog(mode, "%s", text); };
    s.createTexture = CreateTexture;
    s.destroyTexture = DestroyTexture;
    s.textureWidth = GetTextureWidth;
    s.textureHeight = GetTextureHeight;
    s.texturePixels = GetTexturePixels;
    s.baseDir = GetBaseDir;
    s.tickCount = platform::TickCount;
    s.messageQueue = &platform::GetMessageQueue();
    s.post = [](platform::MessageQueue* queue, void* window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
      return queue->Post(window, message, wparam, lparam);
    };
    s.enableMainContext = platform::EnableMainContext;
    s.waitMainContext = platform::WaitMainContext;
    s.setFrameStartWork = platform::SetFrameStartWork;
    s.framesBegun = platform::FramesBegun;
    s.framesRunning = platform::FramesRunning;
    s.addFrameTask = frame_tasks::Add;
    s.removeFrameTask = frame_tasks::Remove;
    // Run is overloaded; the field's type selects the form without waitMs.
    s.runOnViewThread = ui_thread_calls::Run;
    s.emotionImages = &EmotionImages::Get();
    return s;
  }();
  return services;
}

}  // namespace

WebEngineHost& WebEngineHost::Get() {
  static WebEngineHost host;
  return host;
}

void WebEngineHost::UseLinkedEngine(const WebEngineEntry* entry) { linkedEngine = entry; }

const WebEngineEntry* WebEngineHost::LoadModule(std::string* why) {
  // Beside the data set, where the program lies; never unloaded.
  platform::LibraryHandle module = platform::LoadLibrary(kWebEngineModuleFile, GetBaseDir());
  // The comma expression stores the reason and then yields null, so why must point to a string
  // here.
  if (!module) return *why = std::string("its module ") + kWebEngineModuleFile + " did not load: " +
                             platform::LastLibraryError(), nullptr;
  auto main = reinterpret_cast<WebEngineModuleMain>(platform::FindLibraryFunction(module, kWebEngineModuleMain));
  const WebEngineEntry* entry = main ? main(&Services()) : nullptr;
  // The size check also refuses a table that grew or shrank while its version number stayed the
  // same.
  if (!entry || entry->version != kWebEngineModuleVersion || entry->size != sizeof(WebEngineEntry))
    return *why = std::string("its module ") + kWebEngineModuleFile + " is of another build", nullptr;
  return entry;
}

bool WebEngineHost::Start() {
  // A failed first attempt is final: later calls neither load nor start anything again.
  if (tried_) return Running();
  tried_ = true;
  const char* choice = std::getenv("VM_WEB_ENGINE");
  if (choice && std::strcmp(choice, "own") == 0) {
    WriteLog(kLogToFile, "Web views: VM_WEB_ENGINE=own, pages are not shown and the chat is drawn by our own view");
    return false;
  }
  frame_tasks::Install();  // the engine's views work once a frame
  std::string why;
  entry_ = linkedEngine ? linkedEngine : LoadModule(&why);
  // Without an entry start is skipped, and why keeps the reason from LoadModule.
  running_ = entry_ && entry_->start(&why);
  if (!running_)
    WriteLog(kLogToFile, "Web views: the web engine cannot start (%s); pages are not shown and the chat is drawn by our own view",
             why.c_str());
  return running_;
}

// Asks the engine each time, since it can give up after a good start; running_ is true only with
// an entry to ask.
bool WebEngineHost::Running() const { return running_ && entry_->running(); }

WebView* WebEngineHost::NewPageView() { return Running() ? entry_->newPageView() : nullptr; }

std::unique_ptr<ChatPage> WebEngineHost::NewChatPage(const RichDocument& document, int32_t width, int32_t height) {
  return std::unique_ptr<ChatPage>(Running() ? entry_->newChatPage(document, width, height) : nullptr);
}
