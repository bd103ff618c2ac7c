#include "framework/browser/EngineChat.h"

#include <wpe/webkit.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/browser/EmotionImages.h"
#include "framework/browser/EngineWebView.h"
#include "framework/browser/FrameTasks.h"
#include "framework/browser/WebEngine.h"
#include "platform/TextCodec.h"

namespace {

EngineChat* Self(gpointer data) { return static_cast<EngineChat*>(data); }

// The page's own function, added to every page before its markup: replaces
// the last line (r, or null), adds lines (a), first empties the page (c),
// keeps the newest lines, then scrolls (s: y, -1 the end, or null).
constexpr char kAppendScript[] =
    "window.vmChatAppend=function(r,a,c,s,keep){var b=document.body;if(!b)return;"
    "if(c)b.textContent='';"
    "if(r!==null){var l=b.lastElementChild;if(l){l.insertAdjacentHTML('afterend',r);l.remove();}"
    "else b.insertAdjacentHTML('beforeend',r);}"
    "if(a)b.insertAdjacentHTML('beforeend',a);"
    "for(var n=b.childElementCount-keep;n>0;n--)b.firstElementChild.remove();"
    "if(s!==null)window.scrollTo(0,s<0?b.scrollHeight:s);};";

// The page's scroll keys, added with vmChatAppend: the engine hands the page
// its keys but scrolls it by none of them. A line key moves one line, a page
// key the view's height less a line, home and end to either end.
std::string KeyScript() {
  const std::string line = std::to_string(ChatPage::kLineStep);
  return "document.addEventListener('keydown',function(e){var h=Math.max(" + line + ",window.innerHeight-" + line +
         "),y;switch(e.key){case'ArrowUp':y=-" + line + ";break;case'ArrowDown':y=" + line +
         ";break;case'PageUp':y=-h;break;case'PageDown':y=h;break;"
         "case'Home':y=-Infinity;break;case'End':y=Infinity;break;default:return;}"
         "e.preventDefault();var s=document.scrollingElement;"
         "window.scrollTo(0,Math.max(0,Math.min(s.scrollHeight-window.innerHeight,window.scrollY+y)));},true);";
}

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

void OnLoadChangedSignal(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  Self(data)->OnLoadChanged(static_cast<int>(event));
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError*, gpointer data) {
  Self(data)->OnLoadChanged(WEBKIT_LOAD_FINISHED);
  return TRUE;
}

void OnTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
  Self(data)->OnProcessEnded(TerminationReason(reason));
}

void OnTitleSignal(GObject*, GParamSpec*, gpointer data) { Self(data)->OnTitle(); }

// Text as markup that may also stand inside a script's string in single
// quotes: every character that means something to either is an entity.
void AppendEscaped(std::string* out, const std::string& utf8) {
  for (size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    switch (c) {
      case '&': *out += "&amp;"; break;
      case '<': *out += "&lt;"; break;
      case '>': *out += "&gt;"; break;
      case '"': *out += "&quot;"; break;
      case '\'': *out += "&#39;"; break;
      case '\\': *out += "&#92;"; break;
      case '\r': case '\n': *out += ' '; break;
      case '\0': break;
      default:
        // U+2028 and U+2029 end a line inside a script's string.
        if (static_cast<unsigned char>(c) == 0xE2 && i + 2 < utf8.size() &&
            static_cast<unsigned char>(utf8[i + 1]) == 0x80 && (static_cast<unsigned char>(utf8[i + 2]) & 0xFE) == 0xA8) {
          *out += static_cast<unsigned char>(utf8[i + 2]) == 0xA8 ? "&#8232;" : "&#8233;";
          i += 2;
        } else {
          out->push_back(c);
        }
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

EngineChat::EngineChat(const RichDocument& document) : document_(document) {}

EngineChat::~EngineChat() {
  frame_tasks::Remove(FrameTask, this);
  DropEngineWebView(web_, this);
}

const char* EngineChat::PageHtml() {
  // Each emotion picture is a class whose background is the folder's
  // picture: loaded and decoded once for the page, however many lines show it.
  static const std::string page = [] {
    std::string html =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
        "html,body{margin:0;padding:0;background:transparent}"
        // Lines wrap as Chinese text is set, as our own view wraps them: never
        // before a closing punctuation mark nor after an opening one (a
        // break-all would break anywhere), a word longer than a row broken inside.
        "body{font:12px/16px \"WenQuanYi Zen Hei Mono\",\"WenQuanYi Zen Hei\",monospace;color:#000;"
        "white-space:pre-wrap;line-break:strict;overflow-wrap:anywhere;overflow-x:hidden}"
        "div{min-height:16px}"
        // No scroll bar, as our own chat view has none: the engine's fades out
        // over seconds after every scroll, a frame drawn for each step.
        "::-webkit-scrollbar{display:none}"
        "i{display:inline-block;width:20px;height:20px;vertical-align:middle;background-size:20px 20px}";
    for (int n = 0; n <= 99; ++n) {
      char rule[64];  // room for any int, so the compiler sees no cut
      std::snprintf(rule, sizeof rule, ".e%02d{background-image:url(%02d.gif)}", n, n);
      html += rule;
    }
    return html + "</style></head><body></body></html>";
  }();
  return page.c_str();
}

std::string EngineChat::LineHtml(const RichDocument::Line& line, bool pictures) {
  std::string out = "<div>";
  for (const MarkupItem& item : line.items) {
    if (item.kind == MarkupItem::kPicture) {
      if (!pictures || item.picture < 0 || item.picture > 99) continue;
      char picture[24];
      std::snprintf(picture, sizeof picture, "<i class=\"e%02d\"></i>", static_cast<int>(item.picture));
      out += picture;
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
  options.role = WebRole::kChat;
  options.locked = true;
  options.transparent = true;
  options.filter = WebEngine::Get().ChatFilter(folder_);
  web_ = NewEngineWebView(&surface_, width, height, options);
  if (!web_) return false;
  const std::string scripts = kAppendScript + KeyScript();
  WebKitUserScript* script = webkit_user_script_new(scripts.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(web_), script);
  webkit_user_script_unref(script);
  g_signal_connect(web_, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
  g_signal_connect(web_, "load-changed", G_CALLBACK(OnLoadChangedSignal), this);
  g_signal_connect(web_, "load-failed", G_CALLBACK(OnLoadFailed), this);
  g_signal_connect(web_, "web-process-terminated", G_CALLBACK(OnTerminated), this);
  g_signal_connect(web_, "notify::title", G_CALLBACK(OnTitleSignal), this);
  frame_tasks::Add(FrameTask, this);
  LoadPage();
  return true;
}

bool EngineChat::Usable() const { return web_ && WebEngine::Get().Running(); }

void* EngineChat::NewBrowserRef() const { return web_ ? g_object_ref(web_) : nullptr; }

void EngineChat::LoadPage() {
  const std::string folder = EmotionImages::Get().Folder();
  if (folder != folder_) {
    // New pictures' folder: new rules let exactly its pictures through
    // (without them the old rules stay, which let nothing new through).
    if (WebKitUserContentFilter* filter = WebEngine::Get().ChatFilter(folder)) {
      WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(web_);
      webkit_user_content_manager_remove_all_filters(content);
      webkit_user_content_manager_add_filter(content, filter);
    }
    folder_ = folder;
  }
  loading_ = true;
  rebuild_ = false;
  clear_ = false;
  dirty_ = true;  // once loaded, every line of the document is sent
  shownBegun_ = document_.LinesBegun() - document_.Lines().size();
  shownLastBytes_ = shownLastItems_ = 0;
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

void EngineChat::OnLoadChanged(int event) {
  if (event == WEBKIT_LOAD_COMMITTED) WebEngine::Get().NoteLoaded(WebRole::kChat);
  if (event != WEBKIT_LOAD_FINISHED || !loading_) return;
  loading_ = false;
  dirty_ = true;
}

void EngineChat::OnProcessEnded(const char* reason) {
  WebEngine::Get().NoteWebProcessEnded(WebRole::kChat, reason);
  // The page is gone: the next frame writes it anew from the document.
  loading_ = false;
  Rebuild();
}

void EngineChat::Reset() {
  clear_ = true;
  shownBegun_ = document_.LinesBegun() - document_.Lines().size();
  shownLastBytes_ = shownLastItems_ = 0;
  dirty_ = true;
}

void EngineChat::Update() { dirty_ = true; }

void EngineChat::ScrollTo(int32_t y) {
  scroll_ = y < 0 ? -1 : y;
  dirty_ = true;
}

void EngineChat::Rebuild() {
  rebuild_ = true;
  dirty_ = true;
}

void EngineChat::FrameTask(void* self) {
  auto* chat = static_cast<EngineChat*>(self);
  const bool due = chat->dirty_;
  chat->Flush();
  if (due && !chat->dirty_) chat->unmarked_ = true;
  if (chat->unmarked_ && chat->markWanted_ && !chat->loading_ && chat->Usable()) chat->AskDrawnMark();
}

// The page draws at the engine's display refreshes, and each comes only
// once the engine's last picture was handed over: a mark set three
// refreshes after what was sent comes after the picture that holds it, its
// scroll included. Asked for only while someone waits for it: each mark
// costs the page a picture.
void EngineChat::AskDrawnMark() {
  unmarked_ = markWanted_ = false;
  RunPageScript(web_, "requestAnimationFrame(function(){requestAnimationFrame(function(){requestAnimationFrame("
                          "function(){document.title='" + std::to_string(++marksAsked_) + "';});});});");
}

void EngineChat::OnTitle() {
  const char* title = webkit_web_view_get_title(web_);
  const uint64_t mark = title ? std::strtoull(title, nullptr, 10) : 0;
  if (mark > markSeen_ && mark <= marksAsked_) markSeen_ = mark;
}

bool EngineChat::Drawn() const {
  if (!Usable() || dirty_ || loading_ || rebuild_) return false;
  if (unmarked_) markWanted_ = true;
  return !unmarked_ && marksAsked_ > 0 && markSeen_ == marksAsked_;
}

void EngineChat::Flush() {
  if (!dirty_ || !Usable()) return;
  if (rebuild_ || EmotionImages::Get().Folder() != folder_) return LoadPage();
  if (loading_) return;  // the lines follow once the page is there
  dirty_ = false;
  const auto& lines = document_.Lines();
  const uint64_t fresh = std::min<uint64_t>(document_.LinesBegun() - shownBegun_, lines.size());
  // The line that was last may have grown: it is written again whole.
  std::string replace = "null";
  if (!clear_ && fresh < lines.size()) {
    const RichDocument::Line& last = lines[lines.size() - 1 - fresh];
    if (last.bytes != shownLastBytes_ || last.items.size() != shownLastItems_) replace = "'" + LineHtml(last, !folder_.empty()) + "'";
  }
  std::string added;
  for (size_t i = lines.size() - fresh; i < lines.size(); ++i) added += LineHtml(lines[i], !folder_.empty());
  if (replace == "null" && added.empty() && !clear_ && scroll_ == kNoScroll) return;
  char tail[64];
  std::snprintf(tail, sizeof tail, "',%d,%s,%zu)", clear_ ? 1 : 0,
                scroll_ == kNoScroll ? "null" : std::to_string(scroll_).c_str(), RichDocument::kMaxLines);
  RunPageScript(web_, "vmChatAppend(" + replace + ",'" + added + tail);
  shownBegun_ = document_.LinesBegun();
  shownLastBytes_ = lines.empty() ? 0 : lines.back().bytes;
  shownLastItems_ = lines.empty() ? 0 : lines.back().items.size();
  clear_ = false;
  scroll_ = kNoScroll;
}
