// Random markup written piece by piece into our own rich view (pieces
// split at zero bytes, a piece starting with 0x01 also scrolls), and the
// template reader: no crash, and the document stays within its line cap and
// its per-line byte limit however the input runs.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/RichMarkup.h"
#include "framework/browser/RichTextView.h"

namespace {

WebHostWindow host{nullptr, MakeRect(0, 0, 160, 120), true};
WebView* view = nullptr;

}  // namespace

// The view and its font are made once, before the inputs: fontconfig keeps
// allocations of its own from the first font lookup on.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartGraphics();
  CreateWebView(kWebViewRichText, &view);
  view->Create(&host, nullptr);
  view->WriteHtml("warm-up");
  view->ResetBlank("");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static size_t runs = 0;
  // A fresh document now and then; in between the document keeps growing
  // across inputs, as a long chat does.
  if (++runs % 64 == 0) view->ResetBlank("");
  const std::string input(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  while (start <= input.size()) {
    size_t end = input.find('\0', start);
    if (end == std::string::npos) end = input.size();
    const std::string piece = input.substr(start, end - start);
    view->WriteHtml(piece.c_str());
    if (!piece.empty() && piece[0] == '\x01') view->SetScroll(0, -1);
    start = end + 1;
  }
  RichMarkup::TextOutsideTags(input);

  const auto& document = static_cast<RichTextView*>(view)->Document();
  if (document.Lines().size() > RichDocument::kMaxLines) std::abort();
  int32_t height = 0;
  for (const auto& line : document.Lines()) {
    if (line.bytes > RichDocument::kMaxLineBytes) std::abort();
    height += line.height;
  }
  if (height != document.ContentHeight()) std::abort();
  return 0;
}
