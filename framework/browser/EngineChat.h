#pragma once
// The chat's lines shown through the web engine: a page of our own into
// which the lines of the chat's document (RichDocument, already read by our
// closed-set reader) are written as the engine's own markup - coloured text,
// line ends and the emotion pictures - and scrolled. What the document
// gained is sent once a frame, in one piece with the scroll asked for,
// however many lines came in between; the page keeps the newest lines only,
// as the document does. The page scrolls by the scroll keys it is handed
// (the engine itself scrolls it by none).
//
// The page is locked: no script from markup, no media, a web process of its
// own that reaches no network, and nothing loaded but the pictures of the
// emotion folder; without its content filter there is no page. When its
// web process ends, the page is written anew from the document at the next
// frame.
#include <cstdint>
#include <string>

#include "framework/browser/ChatPage.h"
#include "framework/browser/EngineSurface.h"
#include "framework/browser/RichDocument.h"

typedef struct _WebKitWebView WebKitWebView;

class EngineChat : public ChatPage {
 public:
  explicit EngineChat(const RichDocument& document);
  ~EngineChat() override;
  EngineChat(const EngineChat&) = delete;
  EngineChat& operator=(const EngineChat&) = delete;

  // The page at the given size; false when the engine gives no locked view.
  bool Create(int32_t width, int32_t height);
  void Resize(int32_t width, int32_t height) override { surface_.Resize(width, height); }
  void Reset() override;
  void Update() override;
  void ScrollTo(int32_t y) override;
  void Rebuild() override;
  bool Usable() const override;
  void DrawTo(ISurface* surface, const Rect& view, const Rect& clip) const override {
    surface_.DrawTo(surface, view, clip);
  }
  void SetShown(bool shown) override { surface_.SetShown(shown); }
  bool TakeChanged(Rect* area) override { return surface_.TakeChanged(area); }
  int Input(const WebInputEvent& event, int32_t x, int32_t y) override { return surface_.Input(event, x, y); }
  void* NewBrowserRef() const override;
  TextureHandle Texture() const override { return surface_.Texture(); }
  uint64_t FrameCount() const override { return surface_.FrameCount(); }
  bool Drawn() const override;

  // The engine's events (its signal handlers call these).
  bool OnNavigation(void* decision);
  void OnLoadChanged(int event);
  void OnProcessEnded(const char* reason);
  void OnTitle();

  // One line of the document as the page's markup (UTF-8), with its
  // pictures when there is an emotion folder; the markup holds no quote,
  // backslash or line end of its own and so may stand in a script's string.
  static std::string LineHtml(const RichDocument::Line& line, bool pictures);
  // The page's own markup: style and an empty body.
  static const char* PageHtml();

 private:
  static void FrameTask(void* self);
  // Sends what the page lacks, or loads the page when it must be made anew.
  void Flush();
  void LoadPage();
  // Asks the page for a mark once what was sent is in a picture the engine
  // handed over (Drawn).
  void AskDrawnMark();

  const RichDocument& document_;
  EngineSurface surface_;
  WebKitWebView* web_ = nullptr;
  std::string folder_;         // the emotion folder the page was made for
  std::string base_;           // the page's address
  bool loading_ = false;
  bool rebuild_ = false;       // the page must be written anew from the document
  bool dirty_ = false;         // something waits for the next frame
  bool clear_ = false;         // the page's lines go first
  static constexpr int32_t kNoScroll = INT32_MIN;
  int32_t scroll_ = kNoScroll;
  uint64_t shownBegun_ = 0;    // the document's LinesBegun when last sent
  size_t shownLastBytes_ = 0;  // bytes and items of the last line sent
  size_t shownLastItems_ = 0;
  bool unmarked_ = false;      // sent since the last drawn mark was asked
  mutable bool markWanted_ = false;  // someone waits for a mark (Drawn)
  uint64_t marksAsked_ = 0;    // drawn marks asked of the page, and the last it gave
  uint64_t markSeen_ = 0;
};
