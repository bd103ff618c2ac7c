#include "framework/browser/EngineAppScheme.h"

#include <wpe/webkit.h>

namespace {

// Every "app:" request gets the same empty page: pictures and the like that
// point there load nothing, and only a navigation tells the host (its
// decision does, once).
void AnswerEmpty(WebKitURISchemeRequest* request, gpointer) {
  GInputStream* empty = g_memory_input_stream_new();
  webkit_uri_scheme_request_finish(request, empty, 0, "text/html");
  g_object_unref(empty);
}

}  // namespace

void RegisterAppScheme(WebKitWebContext* context) {
  if (context) webkit_web_context_register_uri_scheme(context, "app", AnswerEmpty, nullptr, nullptr);
}
