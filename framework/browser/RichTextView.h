#pragma once
// The chat's view: keeps the written document as parsed lines (RichDocument)
// - only the closed markup set of RichMarkup is understood, everything else
// is shown as text - and shows them through a locked page of the web engine
// (EngineChat). Without the engine it draws them itself: coloured runs with
// the engine's fonts and emotion pictures at 20 x 20, wrapped at its width
// and scrolled.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Color32.h"
#include "framework/browser/EngineChat.h"
#include "framework/browser/RichDocument.h"
#include "framework/browser/RichMarkup.h"
#include "framework/browser/WebViewBase.h"

class RichTextView : public WebViewBase {
 public:
  // "宋体" at this height, black text on the host's background.
  static constexpr int32_t kFontHeight = 12;
  static constexpr Color32 kTextColour = 0xFF000000u;

  RichTextView();

  int Create(WebHostWindow* host, WebViewSink* sink) override;
  int Move(int32_t x, int32_t y, int32_t width, int32_t height) override;
  int SendInput(const WebInputEvent& event) override;
  bool TakeChangedArea(Rect* area) override;

  const RichDocument& Document() const { return document_; }
  int32_t ScrollY() const { return scrollY_; }
  // True when the lines are shown through the engine.
  bool OnEngine() const { return engine_ != nullptr; }
  // The engine's pixels of the lines (null without the engine).
  EngineSurface* Surface() { return engine_ ? &engine_->Surface() : nullptr; }

 protected:
  ~RichTextView() override;
  void OnNavigated(const std::string& url) override;
  int OnReset(const char* html) override;
  int OnWrite(const char* html) override;
  void OnScroll(int32_t x, int32_t y) override;
  void OnScrollSize(int32_t* width, int32_t* height) override;
  void OnDraw(ISurface* surface, const Rect& clip) override;

 private:
  // Lays the document out for the view's current width.
  void FitWidth();
  int32_t MaxScroll() const;

  RichMarkup markup_;
  RichDocument document_;
  std::vector<MarkupItem> parsed_;  // reused between writes
  FontHandle font_ = 0;
  int32_t scrollY_ = 0;
  std::unique_ptr<EngineChat> engine_;
};
