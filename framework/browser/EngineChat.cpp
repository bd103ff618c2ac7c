#include "framework/browser/EngineChat.h"

#include <wpe/webkit.h>

#include <cstdio>
#include <filesystem>

#include "framework/browser/EmotionImages.h"
#include "framework/browser/EngineWebView.h"
#include "framework/browser/WebEngine.h"
#include "platform/TextCodec.h"

namespace {

EngineChat* Self(gpointer data) { return static_cast<EngineChat*>(data); }

gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer data) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION || !Self(data)->OnNavigation(decision)) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  webkit_policy_decision_use(decision);
  return TRUE;
}

void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  if (event == WEBKIT_LOAD_FINISHED) Self(data)->OnLoaded();
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError*, gpointer data) {
  Self(data)->OnLoaded();
  return TRUE;
}

void OnTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
  Self(data)->OnProcessEnded(reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "out of memory" : "crashed");
}

void AppendEscaped(std::string* out, const std::string& utf8) {
  for (char c : utf8) {
    switch (c) {
      case '&': *out += "&amp;"; break;
      case '<': *out += "&lt;"; break;
      case '>': *out += "&gt;"; break;
      case '"': *out += "&quot;"; break;
      case '\0': break;
      default: out->push_back(c);
    }
  }
}

std::string FolderUri(const std::string& folder) {
  if (folder.empty()) return "about:blank";
  std::string path = std::filesystem::absolute(folder).lexically_normal().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  std::string out = uri ? std::string(uri) + "/" : "about:blank";
  g_free(uri);
  return out;
}

}  // namespace

EngineChat::~EngineChat() { DropEngineWebView(web_, this); }

const char* EngineChat::PageHtml() {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
         "html,body{margin:0;padding:0;background:transparent}"
         "body{font:12px/16px \"WenQuanYi Zen Hei Mono\",\"WenQuanYi Zen Hei\",monospace;color:#000;"
         "white-space:pre-wrap;word-break:break-all;overflow-x:hidden}"
         "div{min-height:16px}img{width:20px;height:20px;vertical-align:middle}"
         "</style></head><body></body></html>";
}

std::string EngineChat::LineHtml(const RichDocument::Line& line, const std::string& emotionFolder) {
  std::string out = "<div>";
  const std::string base = FolderUri(emotionFolder);
  for (const MarkupItem& item : line.items) {
    if (item.kind == MarkupItem::kPicture) {
      if (emotionFolder.empty() || item.picture < 0 || item.picture > 99) continue;
      char name[16];
      std::snprintf(name, sizeof name, "%02d.gif", static_cast<int>(item.picture));
      out += "<img src=\"";
      AppendEscaped(&out, base + name);
      out += "\">";
    } else if (item.kind == MarkupItem::kText) {
      char colour[48];
      std::snprintf(colour, sizeof colour, "<span style=\"color:#%06x\">", static_cast<unsigned>(item.colour & 0xFFFFFFu));
      out += colour;
      AppendEscaped(&out, platform::GbkToUtf8(item.text));
      out += "</span>";
    }
  }
  out += "</div>";
  return out;
}

bool EngineChat::Create(int32_t width, int32_t height) {
  if (web_) return true;
  folder_ = EmotionImages::Get().Folder();
  EngineViewOptions options;
  options.locked = true;
  options.transparent = true;
  options.filter = WebEngine::Get().ChatFilter(folder_);
  web_ = NewEngineWebView(&surface_, width, height, options);
  if (!web_) return false;
  g_signal_connect(web_, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
  g_signal_connect(web_, "load-changed", G_CALLBACK(::OnLoadChanged), this);
  g_signal_connect(web_, "load-failed", G_CALLBACK(::OnLoadFailed), this);
  g_signal_connect(web_, "web-process-terminated", G_CALLBACK(OnTerminated), this);
  LoadPage();
  return true;
}

void EngineChat::LoadPage() {
  const std::string folder = EmotionImages::Get().Folder();
  if (folder != folder_) {
    // New pictures' folder: new rules let exactly its pictures through.
    folder_ = folder;
    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(web_);
    webkit_user_content_manager_remove_all_filters(content);
    if (WebKitUserContentFilter* filter = WebEngine::Get().ChatFilter(folder_))
      webkit_user_content_manager_add_filter(content, filter);
  }
  pending_.clear();
  loading_ = true;
  rebuild_ = false;
  shownAny_ = false;
  base_ = FolderUri(folder_);
  webkit_web_view_load_html(web_, PageHtml(), base_.c_str());
}

bool EngineChat::OnNavigation(void* decision) {
  // Only the page of our own: the chat's markup holds no links.
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
  return uri && base_ == uri && webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_OTHER &&
         !webkit_navigation_action_is_user_gesture(action);
}

void EngineChat::OnLoaded() {
  if (!loading_) return;
  loading_ = false;
  WebEngine::Get().NoteLoaded();
  std::vector<std::string> scripts;
  scripts.swap(pending_);
  for (const std::string& s : scripts) RunPageScript(web_, s);
}

void EngineChat::OnProcessEnded(const char* reason) {
  WebEngine::Get().NoteWebProcessEnded(reason);
  // The page is gone: the next change writes it anew from the document.
  rebuild_ = true;
  loading_ = false;
  pending_.clear();
}

void EngineChat::Script(const std::string& script) {
  if (loading_)
    pending_.push_back(script);
  else
    RunPageScript(web_, script);
}

void EngineChat::Reset(const RichDocument& document) {
  if (!web_) return;
  LoadPage();
  shownBegun_ = document.LinesBegun();
}

void EngineChat::Update(const RichDocument& document) {
  if (!web_) return;
  if (rebuild_ || EmotionImages::Get().Folder() != folder_) {
    LoadPage();
    shownBegun_ = document.LinesBegun() - document.Lines().size();  // every line is new
  }
  const auto& lines = document.Lines();
  if (lines.empty()) return;
  const uint64_t fresh = std::min<uint64_t>(document.LinesBegun() - shownBegun_, lines.size());
  // The line that was last may have grown: it is written again whole.
  std::string replace = "null";
  if (shownAny_ && fresh < lines.size()) replace = ScriptLiteral(LineHtml(lines[lines.size() - 1 - fresh], folder_));
  std::string added;
  for (size_t i = lines.size() - fresh; i < lines.size(); ++i) {
    if (!added.empty()) added += ",";
    added += ScriptLiteral(LineHtml(lines[i], folder_));
  }
  char keep[16];
  std::snprintf(keep, sizeof keep, "%zu", RichDocument::kMaxLines);
  Script("(function(r,a){var b=document.body,l=b.lastElementChild;"
         "if(r!==null){if(l){l.insertAdjacentHTML('afterend',r);l.remove();}else{b.insertAdjacentHTML('beforeend',r);}}"
         "for(var i=0;i<a.length;i++)b.insertAdjacentHTML('beforeend',a[i]);"
         "while(b.childElementCount>" + std::string(keep) + ")b.firstElementChild.remove();})(" +
         replace + ",[" + added + "])");
  shownBegun_ = document.LinesBegun();
  shownAny_ = true;
}

void EngineChat::ScrollTo(int32_t y) {
  if (!web_) return;
  Script(y < 0 ? "window.scrollTo(0,document.body.scrollHeight)" : "window.scrollTo(0," + std::to_string(y) + ")");
}
