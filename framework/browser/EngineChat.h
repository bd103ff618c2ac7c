#pragma once
// The chat's lines shown through the web engine: a page of our own into
// which the lines of the chat's document (RichDocument, already read by our
// closed-set reader) are written as the engine's own markup - coloured text,
// line ends and the emotion pictures - appended with a script of ours and
// scrolled to the end. The page is locked: no script from markup, no media,
// and nothing loaded but the pictures of the emotion folder. It keeps the
// newest lines only, as the document does.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/browser/EngineSurface.h"
#include "framework/browser/RichDocument.h"

typedef struct _WebKitWebView WebKitWebView;

class EngineChat {
 public:
  EngineChat() = default;
  ~EngineChat();
  EngineChat(const EngineChat&) = delete;
  EngineChat& operator=(const EngineChat&) = delete;

  // The page at the given size; false when the engine gives no view.
  bool Create(int32_t width, int32_t height);
  void Resize(int32_t width, int32_t height) { surface_.Resize(width, height); }

  // Empties the page (the document was just emptied).
  void Reset(const RichDocument& document);
  // Shows what the document gained since the last call.
  void Update(const RichDocument& document);
  // Scrolls to y, or to the end for a negative y.
  void ScrollTo(int32_t y);

  EngineSurface& Surface() { return surface_; }

  // The engine's events (its signal handlers call these).
  bool OnNavigation(void* decision);
  void OnLoaded();
  void OnProcessEnded(const char* reason);

  // One line of the document as the page's markup (UTF-8).
  static std::string LineHtml(const RichDocument::Line& line, const std::string& emotionFolder);
  // The page's own markup: style and an empty body.
  static const char* PageHtml();

 private:
  // Loads an empty page for the emotion folder (its pictures' base).
  void LoadPage();
  void Script(const std::string& script);

  EngineSurface surface_;
  WebKitWebView* web_ = nullptr;
  std::string folder_;         // the emotion folder the page was made for
  std::string base_;           // the page's address
  bool loading_ = false;
  bool rebuild_ = false;       // the page must be written anew from the document
  uint64_t shownBegun_ = 0;    // the document's LinesBegun when last shown
  size_t shownLast_ = 0;       // items of the last line when last shown
  bool shownAny_ = false;
  std::vector<std::string> pending_;
};
