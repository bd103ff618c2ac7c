/*
 * Builds a JSON rule list that lets the chat page load only itself and its folder's pictures, and
 * has the engine compile it. CompileChatFilter makes a temporary folder, hands the rules to a
 * filter store there and waits until OnSaved has filled in a shared Compile record. The folder is
 * removed whether or not that worked, and failure is logged and returned as null.
 */
#include "framework/browser/EngineChatFilter.h"

#include <wpe/webkit.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/LogFile.h"
#include "framework/browser/WebEngine.h"
#include "platform/TextCodec.h"

namespace {

constexpr uint32_t kCompileMs = 10000;

// A regular expression matching the text literally.
std::string Literal(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The backslash is in the set too, so one in the text is matched as itself.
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

// GLib's messages are UTF-8 (with curly quotes); the log is GBK.
std::string ForLog(const GError* error) { return error ? platform::Utf8ToGbk(error->message) : std::string(); }

struct Compile {
  WebKitUserContentFilter* filter = nullptr;
  bool done = false;
  std::string error;
};

// Finishing the save yields a filter or an error; done is set in both cases, because the wait in
// CompileChatFilter watches nothing else.
void OnSaved(GObject* store, GAsyncResult* result, gpointer data) {
  auto* compile = static_cast<Compile*>(data);
  GError* error = nullptr;
  compile->filter = webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(store), result, &error);
  if (error) {
    compile->error = ForLog(error);
    g_error_free(error);
  }
  compile->done = true;
}

// A new folder of our own under the first usable temporary folder.
std::string MakeWorkFolder(std::string* why) {
  std::vector<std::string> roots;
  if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp == '/') roots.emplace_back(tmp);
  roots.emplace_back("/tmp");
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') roots.emplace_back(runtime);
  for (const std::string& root : roots) {
    std::string pattern = root + "/vellmora-web-XXXXXX";
    // mkdtemp writes the name it made over the X's, so pattern is then the real path. On failure
    // the next root is tried, and only the first reason is kept.
    if (mkdtemp(pattern.data())) return pattern;
    if (why->empty()) *why = platform::Utf8ToGbk(root) + ": " + std::strerror(errno);
  }
  return {};
}

}  // namespace

std::string ChatFilterRules(const std::string& emotionFolder) {
  // Order matters: ignore-previous-rules lifts only the rules before it, so the block on
  // everything must come first.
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
  return rules + "]";
}

WebKitUserContentFilter* CompileChatFilter(const std::string& emotionFolder) {
  std::string why;
  const std::string folder = MakeWorkFolder(&why);
  if (folder.empty()) {
    WriteLog(kLogToFile, "Web views: no temporary folder to compile the chat's content filter in (%s)", why.c_str());
    return nullptr;
  }
  const std::string rules = ChatFilterRules(emotionFolder);
  WebKitUserContentFilterStore* store = webkit_user_content_filter_store_new(folder.c_str());
  GBytes* source = g_bytes_new(rules.data(), rules.size());
  // A late answer still finds its record: it is freed only once answered.
  auto* compile = new Compile;
  webkit_user_content_filter_store_save(store, "chat", source, nullptr, OnSaved, compile);
  WebEngine::Get().WaitFor([&] { return compile->done; }, kCompileMs);
  g_bytes_unref(source);
  g_object_unref(store);
  // The engine holds the compiled rules in memory from here on.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  if (!compile->done || !compile->filter) {
    WriteLog(kLogToFile, "Web views: the chat's content filter did not compile (%s)",
             compile->done ? compile->error.c_str() : "no answer");
    // Without an answer the record is left allocated, as OnSaved may still write to it.
    if (compile->done) delete compile;
    return nullptr;
  }
  // Deleting the record does not release the filter; its reference passes to the caller.
  WebKitUserContentFilter* filter = compile->filter;
  delete compile;
  return filter;
}
