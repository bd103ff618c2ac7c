#include "framework/browser/WebEngine.h"

#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>
#include <wpe/wpe.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/LogFile.h"
#include "platform/MainContextPump.h"

namespace {

constexpr char kBackendLibrary[] = "libWPEBackend-fdo-1.0.so.1";
constexpr uint32_t kFilterCompileMs = 10000;

// A regular expression matching the text literally.
std::string Literal(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (std::strchr("\\^$.|?*+()[]{}", c)) out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

// The text as a JSON string's contents.
std::string JsonText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

void RemoveFilterDir(const std::string& dir) {
  std::error_code ignored;
  if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
}

struct FilterCompile {
  WebKitUserContentFilter* filter = nullptr;
  bool done = false;
  std::string error;
};

void OnFilterSaved(GObject* store, GAsyncResult* result, gpointer data) {
  auto* compile = static_cast<FilterCompile*>(data);
  GError* error = nullptr;
  compile->filter =
      webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(store), result, &error);
  if (error) {
    compile->error = error->message;
    g_error_free(error);
  }
  compile->done = true;
}

}  // namespace

WebEngine& WebEngine::Get() {
  static WebEngine engine;
  return engine;
}

uint64_t WebEngine::NowMs() { return static_cast<uint64_t>(g_get_monotonic_time() / 1000); }

void WebEngine::Wait(uint32_t timeoutMs) { platform::WaitMainContext(std::min<uint32_t>(timeoutMs, 50)); }

bool WebEngine::Start() {
  if (tried_) return running_;
  tried_ = true;
  const char* choice = std::getenv("VM_WEB_ENGINE");
  if (choice && std::strcmp(choice, "own") == 0) {
    WriteLog(kLogToFile, "Web views: VM_WEB_ENGINE=own, pages are not shown and the chat is drawn by our own view");
    return false;
  }
  std::string why;
  running_ = StartEngine(&why);
  if (running_)
    WriteLog(kLogToFile, "Web views: WPE WebKit %u.%u.%u, drawn offscreen", webkit_get_major_version(),
             webkit_get_minor_version(), webkit_get_micro_version());
  else
    WriteLog(kLogToFile, "Web views: the web engine cannot start (%s); pages are not shown and the chat is drawn by our own view",
             why.c_str());
  return running_;
}

bool WebEngine::StartEngine(std::string* why) {
  if (!wpe_loader_init(kBackendLibrary)) return *why = std::string("no ") + kBackendLibrary, false;
  if (!wpe_fdo_initialize_shm()) return *why = "its shared-memory backend did not start", false;
  // The web process renders with Mesa's software renderer: keep its shader
  // cache off the user's home.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  context_ = webkit_web_context_new_ephemeral();
  if (!context_) return *why = "no web context", false;
  webkit_web_context_set_cache_model(context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  platform::EnableMainContext();
  return true;
}

void WebEngine::AddView(WebKitWebView* view) {
  if (view) views_.push_back(view);
}

void WebEngine::RemoveView(WebKitWebView* view) { std::erase(views_, view); }

WebKitUserContentFilter* WebEngine::ChatFilter(const std::string& emotionFolder) {
  if (!running_) return nullptr;
  if (filter_ && filterFolder_ == emotionFolder) return filter_;
  if (filterDir_.empty()) {
    // The compiled rules go to a folder of their own under the temporary
    // folder, removed when the program ends.
    GError* error = nullptr;
    gchar* dir = g_dir_make_tmp("vellmora-web-XXXXXX", &error);
    if (!dir) {
      WriteLog(kLogToFile, "Web views: no folder for the chat's rules (%s)", error ? error->message : "");
      if (error) g_error_free(error);
      return nullptr;
    }
    filterDir_ = dir;
    g_free(dir);
    static std::string removeAtExit;
    removeAtExit = filterDir_;
    std::atexit([] { RemoveFilterDir(removeAtExit); });
  }
  // Everything is blocked; then the page itself (a blank one, or the
  // folder's address when there are pictures) and the pictures go through.
  std::string rules = R"([{"trigger":{"url-filter":".*"},"action":{"type":"block"}})";
  auto allow = [&rules](const std::string& pattern) {
    rules += R"(,{"trigger":{"url-filter":")" + JsonText(pattern) +
             R"(","url-filter-is-case-sensitive":true},"action":{"type":"ignore-previous-rules"}})";
  };
  allow("^about:blank$");
  if (!emotionFolder.empty()) {
    std::string folder = std::filesystem::absolute(emotionFolder).lexically_normal().string();
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    gchar* uri = g_filename_to_uri(folder.empty() ? "/" : folder.c_str(), nullptr, nullptr);
    const std::string base = uri ? uri : "";
    g_free(uri);
    if (!base.empty()) {
      allow("^" + Literal(base) + "/$");
      allow("^" + Literal(base) + "/[0-9][0-9]\\.gif$");
    }
  }
  rules += "]";
  WebKitUserContentFilterStore* store = webkit_user_content_filter_store_new(filterDir_.c_str());
  GBytes* source = g_bytes_new(rules.data(), rules.size());
  // A late answer still finds its record: it is freed only once answered.
  auto* compile = new FilterCompile;
  webkit_user_content_filter_store_save(store, "chat", source, nullptr, OnFilterSaved, compile);
  WaitFor([&] { return compile->done; }, kFilterCompileMs);
  g_bytes_unref(source);
  g_object_unref(store);
  if (!compile->done || !compile->filter) {
    WriteLog(kLogToFile, "Web views: the chat's rules did not compile (%s)",
             compile->done ? compile->error.c_str() : "no answer");
    if (compile->done) delete compile;
    return nullptr;
  }
  if (filter_) webkit_user_content_filter_unref(filter_);
  filter_ = compile->filter;
  delete compile;
  filterFolder_ = emotionFolder;
  return filter_;
}

void WebEngine::NoteWebProcessEnded(const char* reason) {
  if (endLogged_) return;
  endLogged_ = true;
  WriteLog(kLogToFile, "Web views: the web process ended (%s); the views come back on their next navigation", reason);
}
