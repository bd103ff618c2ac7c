#pragma once
// What every view on the engine shares: making its web view (its role's web
// context and web process, no context menu in any frame, no new windows) on
// an offscreen surface, dropping it, and running the host's own scripts.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/browser/WebEngine.h"

typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitUserContentFilter WebKitUserContentFilter;
class EngineSurface;

struct EngineViewOptions {
  WebRole role = WebRole::kPage;
  // The chat's lock: no script from markup, no media, every load but the
  // filter's exceptions blocked. A locked view is not made without its
  // filter.
  bool locked = false;
  WebKitUserContentFilter* filter = nullptr;
  bool transparent = false;  // no page background of its own
};

// A new web view drawing into the surface, or null. The engine must run.
// The engine watches it (WebEngine::AddView) until it is dropped.
WebKitWebView* NewEngineWebView(EngineSurface* surface, int32_t width, int32_t height,
                                const EngineViewOptions& options);
// Disconnects every handler with the given data and drops the view.
void DropEngineWebView(WebKitWebView* view, void* handlerData);

// Why a web process ended (the engine's WebKitWebProcessTerminationReason),
// as the log says it.
const char* TerminationReason(int reason);

// The UTF-8 text as a script string literal (quotes included), safe inside
// any script: quotes, backslashes, line ends and "</" are escaped.
std::string ScriptLiteral(std::string_view utf8);
// Runs the host's own script in the page; the answer is not awaited.
void RunPageScript(WebKitWebView* view, const std::string& script);
