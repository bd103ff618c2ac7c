/*
 * Hosts the chat's text view, writes to it and refuses its links. OnCreate makes the view once and
 * writes the template's text; the append methods then add fragments to it and answer 0 while there
 * is no view. Navigation events come back through sink_ to OnBeforeNavigate. OnRemoved destroys
 * the view when the control itself is being destroyed.
 */
#include "ui/controls/uiRichView.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/resources/FileAccess.h"
#include "framework/browser/RichMarkup.h"
#include "framework/browser/RichTextView.h"
#include "platform/MessageBox.h"

namespace {

constexpr size_t kSchemeLimit = 31;
constexpr size_t kWordLimit = 255;
// A page template larger than this is not one.
constexpr uint64_t kMaxTemplateBytes = 64 * 1024;

// The first bytes of text up to the limit, never ending inside a GBK character.
std::string CutWhole(const char* text, size_t length, size_t limit) {
  size_t n = 0;
  while (n < length) {
    const unsigned char c = static_cast<unsigned char>(text[n]);
    // A byte from 0x81 to 0xFE takes the next one with it, unless it is the last byte of the text.
    // With limit 31, thirty ASCII letters and a double-byte character are cut to 30 bytes, as 32
    // would not fit.
    const size_t w = c >= 0x81 && c <= 0xFE && n + 1 < length ? 2 : 1;
    if (n + w > limit) break;
    n += w;
  }
  return std::string(text, n);
}

}  // namespace

const RuntimeClass uiRichView::kRuntimeClass = {"uiRichView", sizeof(uiRichView), &GUI::kRuntimeClass};

uiRichView::uiRichView() = default;

uiRichView::~uiRichView() = default;

const RuntimeClass* uiRichView::GetRuntimeClass() const { return &kRuntimeClass; }

int uiRichView::OnCreate(int32_t width, int32_t height) {
  if (!GUI::OnCreate(width, height)) return 0;
  // A view that exists already is kept with its content; the template is not read again.
  if (View()) return 1;
  // The view gets the address of a member, so it must not call the sink after this control is
  // gone.
  if (!CreateView(kWebViewRichText, &sink_)) return 0;
  WebView* view = View();
  view->SetOption(kOptionNoBorder);
  document_.clear();
  if (!template_.empty()) {
    uint32_t size = 0;
    unsigned char* bytes = LoadFileUpTo(ResolvePath(template_).c_str(), &size, kMaxTemplateBytes);
    if (bytes) {
      // The size is passed along, so the buffer needs no terminator; document_ holds its own copy
      // before the buffer is freed.
      document_ = RichMarkup::TextOutsideTags(std::string_view(reinterpret_cast<const char*>(bytes), size));
      FreeFileBuffer(bytes);
    } else {
      WriteLog(kLogToFile, "uiRichView: page template %s cannot be read; the chat starts empty", template_.c_str());
    }
  }
  view->ResetBlank("");
  view->WriteHtml(document_.c_str());
  return 1;
}

std::string uiRichView::FormatFragment(const char* text, Color32 colour) {
  char head[32];
  // The mask drops the top byte, which would otherwise add two digits: 0xFFFF8000 gives "#ff8000".
  std::snprintf(head, sizeof head, "<FONT COLOR=\"#%06x\">", static_cast<unsigned>(colour & 0xFFFFFFu));
  std::string out = head;
  out += text ? text : "";
  out += "</FONT>";
  return out;
}

int uiRichView::AppendText(const char* text, Color32 colour) {
  return Changed(View() ? View()->WriteHtml(FormatFragment(text, colour).c_str()) : 0);
}

int uiRichView::AppendLineBreak() { return Changed(View() ? View()->WriteHtml("<BR>") : 0); }

int uiRichView::ScrollToEnd() { return Changed(View() ? View()->SetScroll(0, -1) : 0); }

int64_t uiRichView::EngineFrames() const {
  auto* view = dynamic_cast<RichTextView*>(View());
  // Three cases answer -1: no view, a view of another class, and a view without a page. The null
  // test must come first, since Page() is called on the view.
  if (view == nullptr || view->Page() == nullptr) return -1;
  return static_cast<int64_t>(view->Page()->FrameCount());
}

bool uiRichView::EngineDrawn() const {
  auto* view = dynamic_cast<RichTextView*>(View());
  // The same three cases answer true here, so a caller waiting for the picture is not held up when
  // no page exists.
  return view == nullptr || view->Page() == nullptr || view->Page()->Drawn();
}

void uiRichView::OnBeforeNavigate(const char* url, uint32_t, const char*, const void*, uint32_t, const char*,
                                  bool* cancel) {
  if (!url || std::strcmp(url, "about:blank") == 0) {
    if (cancel) *cancel = false;
    return;
  }
  // Refused before anything is shown; the link's text is just split for the log and the message.
  // "room:enter 5" gives the scheme "room" and the word "enter", since the word ends at the first
  // blank, tab or line end.
  if (cancel) *cancel = true;
  std::string scheme, word;
  const char* colon = std::strchr(url, ':');
  if (colon) {
    scheme = CutWhole(url, static_cast<size_t>(colon - url), kSchemeLimit);
    const char* w = colon + 1;
    size_t n = 0;
    while (w[n] && w[n] != ' ' && w[n] != '\t' && w[n] != '\r' && w[n] != '\n') ++n;
    word = CutWhole(w, n, kWordLimit);
  } else {
    scheme = CutWhole(url, std::strlen(url), kSchemeLimit);
  }
  WriteLog(kLogToFile, "uiRichView: navigation refused (scheme \"%s\", word \"%s\")", scheme.c_str(), word.c_str());
  platform::ShowMessageBox(nullptr, word.c_str(), scheme.c_str(), platform::kMbOk);
}

void uiRichView::OnRemoved(int destroying) {
  GUI::OnRemoved(destroying);
  // A control that is merely taken out of the tree keeps its view and the text in it.
  if (destroying) DestroyView();
}
