#pragma once
// The program's side of the web engine: starts it once, on the UI thread,
// for the first view that wants it - the engine's module loaded from the
// data set's folder (or the engine linked into the program, for its tests)
// - and makes the views on it. VM_WEB_ENGINE=own asks for our own views
// instead; so does an engine whose module does not load (its libraries are
// missing) or that cannot start. Each is said once in the log.
#include <cstdint>
#include <memory>

#include "framework/browser/ChatPage.h"
#include "framework/browser/WebEngineModule.h"

class WebEngineHost {
 public:
  static WebEngineHost& Get();

  // A program that links the engine in uses it instead of the module; set
  // before the first view.
  static void UseLinkedEngine(const WebEngineEntry* entry);

  // True when the engine runs (loading and starting it the first time).
  bool Start();
  // Started and not given up.
  bool Running() const;

  // A page view on the engine, or null. The engine must run.
  WebView* NewPageView();
  // The chat's locked page following the document, or null.
  std::unique_ptr<ChatPage> NewChatPage(const RichDocument& document, int32_t width, int32_t height);

  // The engine's entry from its module beside the data set, or null (the
  // reason in why): a module of another build (its version, or the size of
  // its entry) is refused. Start uses it the first time.
  static const WebEngineEntry* LoadModule(std::string* why);

 private:
  WebEngineHost() = default;

  bool tried_ = false;
  bool running_ = false;
  const WebEngineEntry* entry_ = nullptr;
};
