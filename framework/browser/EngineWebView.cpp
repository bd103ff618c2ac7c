/*
 * Builds and tears down engine web views and prepares the scripts the host runs in them. A new
 * view gets its backend from the surface, then its settings and its content manager with script
 * and filter, all before the view object exists, so they hold from its first document on. It is
 * then handed to the engine, and dropping it undoes this in reverse. Text meant for a script goes
 * through the literal writer first, then into a string for the script runner.
 */
#include "framework/browser/EngineWebView.h"

#include <wpe/webkit.h>

#include <cstdio>

#include "framework/browser/EngineSurface.h"
#include "framework/browser/WebEngine.h"

namespace {

// A page's own context menu would leave the view deaf to later clicks: the
// menu event is cancelled in every frame before any page script sees it.
constexpr char kNoContextMenu[] =
    "document.addEventListener('contextmenu', function (e) { e.preventDefault(); }, true);";

// A page asking for a window gets none.
WebKitWebView* RefuseWindow(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

}  // namespace

// Each check that can fail without the engine's objects comes before any is created, so the early
// null returns have nothing to release. The options are read only during the call, but the role
// given here also picks the process the view shares.
WebKitWebView* NewEngineWebView(EngineSurface* surface, int32_t width, int32_t height,
                                const EngineViewOptions& options) {
  WebEngine& engine = WebEngine::Get();
  // A locked view without its filter is refused here rather than made with loads unblocked.
  if (!engine.Running() || !surface || (options.locked && !options.filter)) return nullptr;
  WebKitWebViewBackend* backend = surface->MakeViewBackend(width, height);
  if (!backend) return nullptr;

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_fullscreen(settings, FALSE);
  if (options.locked) {
    // The chat jumps to its newest line, as our own view does: a scroll that
    // glides would draw a frame after frame for every line written.
    webkit_settings_set_enable_smooth_scrolling(settings, FALSE);
    // This strips scripts from the document's markup only; scripts the host runs through
    // RunPageScript still execute, because JavaScript itself stays enabled.
    webkit_settings_set_enable_javascript_markup(settings, FALSE);
    webkit_settings_set_enable_dns_prefetching(settings, FALSE);
    webkit_settings_set_enable_media(settings, FALSE);
    webkit_settings_set_enable_webaudio(settings, FALSE);
    webkit_settings_set_enable_webgl(settings, FALSE);
    webkit_settings_set_enable_html5_database(settings, FALSE);
    webkit_settings_set_enable_html5_local_storage(settings, FALSE);
  }

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  WebKitUserScript* script =
      webkit_user_script_new(kNoContextMenu, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  if (options.locked) webkit_user_content_manager_add_filter(content, options.filter);

  // With a related view the new one joins that view's web process; a null result means a process
  // from the role's own context.
  WebKitWebView* related = engine.RelatedView(options.role);
  // "related-view" and "web-context" exclude each other: a related view
  // brings the context along with the process.
  GObject* object =
      related ? static_cast<GObject*>(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", backend, "settings", settings,
                                                   "user-content-manager", content, "related-view", related, nullptr))
              : static_cast<GObject*>(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", backend, "settings", settings,
                                                   "user-content-manager", content, "web-context",
                                                   engine.Context(options.role), nullptr));
  // The view holds its own references, so the ones from creation are given up here, ahead of the
  // null check, and are released on both paths.
  g_object_unref(settings);
  g_object_unref(content);
  WebKitWebView* view = WEBKIT_WEB_VIEW(object);
  if (!view) return nullptr;
  if (options.transparent) {
    // An alpha of 0 lets whatever lies behind the view show through where the page paints nothing.
    WebKitColor clear = {0, 0, 0, 0};
    webkit_web_view_set_background_color(view, &clear);
  }
  g_signal_connect(view, "create", G_CALLBACK(RefuseWindow), nullptr);
  engine.AddView(view, options.role);
  return view;
}

void DropEngineWebView(WebKitWebView* view, void* handlerData) {
  if (!view) return;
  // Handlers are matched by data pointer alone, whatever their signal. This comes first so that
  // closing the view can no longer call into an owner that may be half destroyed.
  g_signal_handlers_disconnect_matched(view, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, handlerData);
  // The engine must forget the view while the pointer is still valid, so this precedes the unref.
  WebEngine::Get().RemoveView(view);
  webkit_web_view_try_close(view);
  g_object_unref(view);
}

const char* TerminationReason(int reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT: return "over its memory limit";
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API: return "ended by us";
    default: return "crashed";
  }
}

std::string ScriptLiteral(std::string_view utf8) {
  // Example: the text it's </b> comes out as 'it\'s \x3c/b>'.
  std::string out = "'";
  for (size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    switch (c) {
      case '\'': out += "\\'"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '<': out += "\\x3c"; break;
      case '\0': out += "\\0"; break;
      default:
        // U+2028 and U+2029 end a line inside a script literal.
        if (static_cast<unsigned char>(c) == 0xE2 && i + 2 < utf8.size() &&
            static_cast<unsigned char>(utf8[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(utf8[i + 2]) & 0xFE) == 0xA8) {
          // The two separators are E2 80 A8 and E2 80 A9 in UTF-8; masking the last byte with FE
          // turns both into A8, and the full byte then tells them apart. Skipping 2 here plus the
          // loop's own step passes all three bytes.
          out += static_cast<unsigned char>(utf8[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
          i += 2;
        } else {
          out.push_back(c);
        }
    }
  }
  out += "'";
  return out;
}

void RunPageScript(WebKitWebView* view, const std::string& script) {
  if (view) webkit_web_view_run_javascript(view, script.c_str(), nullptr, nullptr, nullptr);
}
