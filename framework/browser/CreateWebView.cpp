/*
 * Makes the view for a kind number, answering 0 on success and 1 otherwise; an unknown kind leaves
 * *out untouched.
 */
#include <new>

#include "framework/browser/NullHtmlView.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/WebEngineHost.h"
#include "framework/browser/WebView.h"

int CreateWebViewById(uint32_t kind, WebView** out) {
  if (!out) return 1;
  switch (kind) {
    case kWebViewRichText:
      *out = new (std::nothrow) RichTextView();  // on the engine when it runs
      break;
    case kWebViewPage:
      *out = WebEngineHost::Get().Start() ? WebEngineHost::Get().NewPageView() : nullptr;
      // Covers both an engine that does not start and one that gives no view.
      if (!*out) *out = new (std::nothrow) NullHtmlView();
      break;
    default:
      return 1;
  }
  return *out ? 0 : 1;
}

int CreateWebView(WebViewKind kind, WebView** out) { return CreateWebViewById(kind, out); }
