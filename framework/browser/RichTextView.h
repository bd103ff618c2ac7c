#pragma once
// The chat's web view stand-in: keeps the written document as parsed lines
// (RichDocument), draws coloured runs with the engine's fonts and emotion
// pictures at 20 x 20, wraps at its width and scrolls. Only the closed
// markup set of RichMarkup is understood; everything else is shown as text.
#include <string>
#include <vector>

#include "engine/graphics/Color32.h"
#include "framework/browser/RichDocument.h"
#include "framework/browser/RichMarkup.h"
#include "framework/browser/WebViewBase.h"

class RichTextView : public WebViewBase {
 public:
  // "宋体" at this height, black text on the host's background.
  static constexpr int32_t kFontHeight = 12;
  static constexpr Color32 kTextColour = 0xFF000000u;

  RichTextView();

  const RichDocument& Document() const { return document_; }
  int32_t ScrollY() const { return scrollY_; }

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
};
