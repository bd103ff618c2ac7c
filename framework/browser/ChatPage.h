#pragma once
// The chat's lines on the web engine, as the chat view (RichTextView) sees
// them: a locked page that follows the view's document. Made by the engine
// (EngineChat); the view draws its pictures and hands it input.
#include <cstdint>

#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Rect.h"
#include "framework/browser/WebView.h"

class ISurface;

class ChatPage {
 public:
  // Pixels a line key (up, down) scrolls the chat, in our own view and on
  // the page alike: one line of text. A page key scrolls the view's height
  // less a line.
  static constexpr int32_t kLineStep = 16;
  // Pixels a notch of the wheel scrolls: the engine's own step, which our
  // view keeps so the chat scrolls alike on either.
  static constexpr int32_t kWheelStep = 40;

  virtual ~ChatPage() = default;

  virtual void Resize(int32_t width, int32_t height) = 0;
  // The document was emptied, or gained lines: the page follows at the
  // next frame.
  virtual void Reset() = 0;
  virtual void Update() = 0;
  // Scrolls to y, or to the end for a negative y, after the lines.
  virtual void ScrollTo(int32_t y) = 0;
  // Writes the page anew from the document.
  virtual void Rebuild() = 0;
  // False once the engine gave up: the view then draws the lines itself.
  virtual bool Usable() const = 0;

  // The part of the last picture inside clip, its top-left at view's.
  virtual void DrawTo(ISurface* surface, const Rect& view, const Rect& clip) const = 0;
  // The engine paints the page only while its host shows it (a chat on a
  // tab behind another costs nothing).
  virtual void SetShown(bool shown) = 0;
  // The area the pictures changed since the last call, in view coordinates.
  virtual bool TakeChanged(Rect* area) = 0;
  // The host's input at (x, y) of the view; 0 for what the page takes not.
  // The page scrolls by the scroll keys (up, down, page up and down, home,
  // end) itself.
  virtual int Input(const WebInputEvent& event, int32_t x, int32_t y) = 0;
  // A new reference to the page's web view (the caller unrefs it), or null.
  virtual void* NewBrowserRef() const = 0;

  // The last picture (0 before the first) and how many came.
  virtual TextureHandle Texture() const = 0;
  virtual uint64_t FrameCount() const = 0;
  // The last picture holds every line of the document and nothing waits to
  // be sent (a page not shown is not drawn, and never counts as drawn).
  virtual bool Drawn() const = 0;
};
