#pragma once
// The chat text view. It hosts the chat's view (RichTextView): the page
// template's text ("ChatView.html" by default; only its text outside tags is
// used), then coloured fragments and line breaks appended by the room
// framework, scrolled to the end after each. Fragments are read as markup of
// a closed set (RichMarkup.h), so server text cannot run or fetch anything;
// the lines show through a locked page of the web engine, or are drawn by
// the view itself without it.
//
// Every navigation but "about:blank" is refused: the refusal is a log line
// and a message box (OK) showing the word after the link's first ':' under
// the scheme before it as caption, each cut at its limit (a link without ':'
// is all caption).
#include <cstdint>
#include <string>

#include "engine/graphics/Color32.h"
#include "ui/controls/WebViewControl.h"

class uiRichView : public WebViewControl {
 public:
  static const RuntimeClass kRuntimeClass;
  static constexpr uint32_t kOptionNoBorder = 4;

  uiRichView();
  ~uiRichView() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnCreate(int32_t width, int32_t height) override;
  void OnRemoved(int destroying) override;

  // The template file read at creation.
  void SetTemplate(const char* file) { template_ = file ? file : ""; }
  const std::string& GetTemplate() const { return template_; }

  // The text in the colour's red, green and blue; the result of the write,
  // 0 without a view.
  int AppendText(const char* text, Color32 colour);
  int AppendLineBreak();
  int ScrollToEnd();

  // The frames the web engine has drawn of the chat's page, or -1 when the
  // view draws its lines itself (they are on the screen the frame they come).
  int64_t EngineFrames() const;
  // The engine's last picture of the chat's page holds every line written;
  // true as well when the view draws its lines itself.
  bool EngineDrawn() const;

  // The view's before-navigate event: only "about:blank" (or no url) may go.
  virtual void OnBeforeNavigate(const char* url, uint32_t flags, const char* targetFrame, const void* postData,
                                uint32_t postLength, const char* headers, bool* cancel);

  // The document's text written at creation (the template's text).
  const std::string& GetDocument() const { return document_; }

  // The fragment AppendText writes.
  static std::string FormatFragment(const char* text, Color32 colour);

 protected:
  Rect ViewPlace() const override { return MakeRect(0, 0, GetWidth(), GetHeight()); }

 private:
  class Sink : public WebViewSink {
   public:
    explicit Sink(uiRichView* owner) : owner_(owner) {}
    void BeforeNavigate2(WebView*, const char* url, uint32_t flags, const char* targetFrame, const void* postData,
                         uint32_t postLength, const char* headers, bool* cancel) override {
      owner_->OnBeforeNavigate(url, flags, targetFrame, postData, postLength, headers, cancel);
    }

   private:
    uiRichView* owner_;
  };

  Sink sink_{this};
  std::string document_;
  std::string template_ = "ChatView.html";
};
