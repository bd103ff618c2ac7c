#pragma once
// The chat's view: keeps the written document as parsed lines (RichDocument)
// - only the closed markup set of RichMarkup is understood, everything else
// is shown as text - and shows them through a locked page of the web engine
// (ChatPage). Without the engine, or once it gave up, it draws them
// itself: coloured runs with the engine's fonts and emotion pictures at
// 20 x 20, wrapped at its width and scrolled.
//
// Every piece written starts from the chat's own state (no colour left open
// by an earlier piece carries over), and the chat lies on a dark page: a
// colour too dark to read there is shown in the page's light text colour
// (ChatColours.h), whatever markup asked for it.
//
// The browser's operations act on the locked page: the document can be
// closed and opened (emptied), a navigation that goes ahead (only
// "about:blank" is let through by the chat's control) leaves it empty, a
// refresh writes the page anew; it has no history, home or search page to
// go to, which those operations answer as done. The browser flags are kept
// (BrowserFlags.h). The scroll keys scroll it, whether they come as the
// host's input or through TranslateAccelerator, and so does the wheel, by
// the engine page's step.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Color32.h"
#include "framework/browser/BrowserFlags.h"
#include "framework/browser/ChatPage.h"
#include "framework/browser/RichDocument.h"
#include "framework/browser/RichMarkup.h"
#include "framework/browser/WebViewBase.h"

class RichTextView : public WebViewBase {
 public:
  // "宋体" at this height; text without a colour of its own in black (the
  // chat page shows it light).
  static constexpr int32_t kFontHeight = 12;
  static constexpr Color32 kTextColour = 0xFF000000u;
  // Pixels a line key and a wheel notch scroll.
  static constexpr int32_t kLineStep = ChatPage::kLineStep;
  static constexpr int32_t kWheelStep = ChatPage::kWheelStep;

  RichTextView();

  int Create(WebHostWindow* host, WebViewSink* sink) override;
  int CloseDocument() override;
  int OpenDocument() override;
  int TranslateAccelerator(const platform::Message* message) override;
  int SetBrowserFlag(int32_t which, int on) override;
  int GetBrowserFlag(int32_t which, int* on) override;
  int GetBrowser(void** out) override;
  int GoBack() override;
  int GoForward() override;
  int GoHome() override;
  int GoSearch() override;
  int Refresh() override;
  int Refresh2(int32_t level) override;
  int Stop() override;
  int SendInput(const WebInputEvent& event) override;
  bool TakeChangedArea(Rect* area) override;

  const RichDocument& Document() const { return document_; }
  int32_t ScrollY() const { return scrollY_; }
  // True when the lines are shown through the engine.
  bool OnEngine() const { return page_ != nullptr; }
  // The engine's page of the lines (null without the engine).
  ChatPage* Page() { return page_.get(); }

 protected:
  ~RichTextView() override;
  void OnNavigated(const std::string& url) override;
  int OnReset(const char* html) override;
  int OnWrite(const char* html) override;
  void OnScroll(int32_t x, int32_t y) override;
  void OnScrollSize(int32_t* width, int32_t* height) override;
  void OnDraw(ISurface* surface, const Rect& clip) override;
  void OnMoved() override;

 private:
  // Lays the document out for the view's current width.
  void FitWidth();
  int32_t MaxScroll() const;
  // Drops the engine's page once the engine gave up; true while it is used.
  bool EngineUsable();
  // A key of the view's own scrolling (up, down, page up and down, home,
  // end); true when it is one.
  bool ScrollByKey(uint32_t virtualKey);
  // Scrolls by wheel notches (positive up); false for none.
  bool ScrollByWheel(int32_t notches);
  // Input for our own view: 1 when a pressed scroll key or the wheel
  // scrolled it.
  int OwnInput(const WebInputEvent& event);
  // Answers 1 on the view's thread, doing nothing more (a locked page has
  // nowhere to go).
  int Reached();

  RichMarkup markup_;
  RichDocument document_;
  std::vector<MarkupItem> parsed_;  // reused between writes
  FontHandle font_ = 0;
  int32_t scrollY_ = 0;
  bool redraw_ = false;  // the view changed without the engine's help
  BrowserFlags flags_;
  std::unique_ptr<ChatPage> page_;
};
