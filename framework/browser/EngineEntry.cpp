/*
 * Fills one table of functions through which the web engine is started, queried and asked for
 * views, built on the first call and shared by later ones.
 */
#include <new>

#include "framework/browser/EngineChat.h"
#include "framework/browser/EnginePageView.h"
#include "framework/browser/WebEngine.h"
#include "framework/browser/WebEngineModule.h"

const WebEngineEntry& EngineEntry() {
  static const WebEngineEntry entry = [] {
    WebEngineEntry e;
    e.start = [](std::string* why) { return WebEngine::Get().Start(why); };
    e.running = [] { return WebEngine::Get().Running(); };
    e.newPageView = []() -> WebView* { return new (std::nothrow) EnginePageView(); };
    e.newChatPage = [](const RichDocument& document, int32_t width, int32_t height) -> ChatPage* {
      auto* page = new (std::nothrow) EngineChat(document);
      // A page that cannot be created is deleted here, so callers get null or a working page.
      if (page && !page->Create(width, height)) {
        delete page;
        return nullptr;
      }
      return page;
    };
    return e;
  }();
  return entry;
}
