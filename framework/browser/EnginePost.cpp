#include "framework/browser/EnginePost.h"

#include <libsoup/soup.h>
#include <strings.h>
#include <wpe/webkit.h>

struct EnginePost::Flight {
  EnginePost* owner = nullptr;  // null once the post is dropped
  GCancellable* cancel = nullptr;
  WebKitCookieManager* cookies = nullptr;
  SoupMessage* message = nullptr;
  std::string url, body, headers, userAgent;
  OnAnswer onAnswer;
  OnFailure onFailure;
  GBytes* answer = nullptr;
  int cookiesPending = 0;  // cookies of the answer still being stored
  bool answered = false;   // the answer is in; the last stored cookie hands it over

  ~Flight() {
    if (owner) owner->flight_ = nullptr;
    if (answer) g_bytes_unref(answer);
    if (message) g_object_unref(message);
    if (cookies) g_object_unref(cookies);
    g_object_unref(cancel);
  }
};

namespace {

using Flight = EnginePost::Flight;

// One session for every post: it lives as long as the program.
SoupSession* Session() {
  static SoupSession* session = soup_session_new();
  return session;
}

void HandOver(Flight* f) {
  if (!f->owner) return;
  SoupMessageHeaders* headers = soup_message_get_response_headers(f->message);
  EnginePost::Answer a;
  a.status = static_cast<int>(soup_message_get_status(f->message));
  a.body = f->answer;
  GHashTable* params = nullptr;
  const char* type = soup_message_headers_get_content_type(headers, &params);
  a.mimeType = type ? type : "text/html";
  if (params) {
    if (const char* charset = static_cast<const char*>(g_hash_table_lookup(params, "charset"))) a.charset = charset;
    g_hash_table_destroy(params);
  }
  const char* location = soup_message_headers_get_one(headers, "Location");
  if (SOUP_STATUS_IS_REDIRECTION(a.status) && location) {
    if (gchar* absolute = g_uri_resolve_relative(f->url.c_str(), location, G_URI_FLAGS_NONE, nullptr)) {
      a.location = absolute;
      g_free(absolute);
    }
  }
  f->onAnswer(a);  // may drop the post: the flight stays until this step returns
}

void OnCookieStored(GObject* manager, GAsyncResult* result, gpointer data) {
  auto* f = static_cast<Flight*>(data);
  webkit_cookie_manager_add_cookie_finish(WEBKIT_COOKIE_MANAGER(manager), result, nullptr);
  if (--f->cookiesPending > 0) return;
  HandOver(f);
  delete f;
}

void OnAnswered(GObject* session, GAsyncResult* result, gpointer data) {
  auto* f = static_cast<Flight*>(data);
  GError* error = nullptr;
  f->answer = soup_session_send_and_read_finish(SOUP_SESSION(session), result, &error);
  if (!f->answer) {
    const int code = error ? error->code : 0;
    const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    g_clear_error(&error);
    if (f->owner && !cancelled) f->onFailure(code);
    delete f;
    return;
  }
  if (!f->owner) {
    delete f;
    return;
  }
  // The answer's cookies go into the view's store before the answer shows,
  // so that what the page loads next carries them.
  GSList* cookies = soup_cookies_from_response(f->message);
  for (GSList* c = cookies; c; c = c->next) {
    ++f->cookiesPending;
    webkit_cookie_manager_add_cookie(f->cookies, static_cast<SoupCookie*>(c->data), nullptr, OnCookieStored, f);
  }
  soup_cookies_free(cookies);
  if (f->cookiesPending > 0) return;
  HandOver(f);
  delete f;
}

void OnCookies(GObject* manager, GAsyncResult* result, gpointer data) {
  auto* f = static_cast<Flight*>(data);
  GList* cookies = webkit_cookie_manager_get_cookies_finish(WEBKIT_COOKIE_MANAGER(manager), result, nullptr);
  std::string cookieHeader;
  for (GList* c = cookies; c; c = c->next) {
    auto* cookie = static_cast<SoupCookie*>(c->data);
    if (!cookieHeader.empty()) cookieHeader += "; ";
    cookieHeader += std::string(soup_cookie_get_name(cookie)) + "=" + soup_cookie_get_value(cookie);
  }
  g_list_free_full(cookies, reinterpret_cast<GDestroyNotify>(soup_cookie_free));
  if (!f->owner || g_cancellable_is_cancelled(f->cancel)) {
    delete f;
    return;
  }
  f->message = soup_message_new("POST", f->url.c_str());
  if (!f->message) {  // the address was checked before: only a broken one gets here
    f->onFailure(G_IO_ERROR_INVALID_ARGUMENT);
    delete f;
    return;
  }
  soup_message_add_flags(f->message, SOUP_MESSAGE_NO_REDIRECT);
  SoupMessageHeaders* out = soup_message_get_request_headers(f->message);
  bool agent = false;
  ForEachHeaderLine(f->headers, [&](const std::string& name, const std::string& value) {
    if (strcasecmp(name.c_str(), "Cookie") == 0 && !cookieHeader.empty()) {
      cookieHeader = value + "; " + cookieHeader;  // the caller's first, then the view's
      return;
    }
    if (strcasecmp(name.c_str(), "User-Agent") == 0) agent = true;
    soup_message_headers_append(out, name.c_str(), value.c_str());
  });
  if (!cookieHeader.empty()) soup_message_headers_replace(out, "Cookie", cookieHeader.c_str());
  if (!agent && !f->userAgent.empty()) soup_message_headers_replace(out, "User-Agent", f->userAgent.c_str());
  // The body as given, bytes and all; its type is whatever the headers say.
  GBytes* body = g_bytes_new(f->body.data(), f->body.size());
  soup_message_set_request_body_from_bytes(f->message, nullptr, body);
  g_bytes_unref(body);
  soup_session_send_and_read_async(Session(), f->message, G_PRIORITY_DEFAULT, f->cancel, OnAnswered, f);
}

}  // namespace

EnginePost::EnginePost(WebKitWebView* view, const std::string& url, const std::string& body,
                       const std::string& headers, OnAnswer onAnswer, OnFailure onFailure) {
  flight_ = new Flight;
  flight_->owner = this;
  flight_->cancel = g_cancellable_new();
  flight_->url = url;
  flight_->body = body;
  flight_->headers = headers;
  flight_->onAnswer = std::move(onAnswer);
  flight_->onFailure = std::move(onFailure);
  if (const char* agent = webkit_settings_get_user_agent(webkit_web_view_get_settings(view)))
    flight_->userAgent = agent;
  WebKitWebsiteDataManager* data = webkit_web_view_get_website_data_manager(view);
  flight_->cookies = WEBKIT_COOKIE_MANAGER(g_object_ref(webkit_website_data_manager_get_cookie_manager(data)));
  webkit_cookie_manager_get_cookies(flight_->cookies, url.c_str(), flight_->cancel, OnCookies, flight_);
}

EnginePost::~EnginePost() {
  if (!flight_) return;
  // The flight ends itself once its step under way returns.
  flight_->owner = nullptr;
  g_cancellable_cancel(flight_->cancel);
}

void ForEachHeaderLine(const std::string& headers,
                       const std::function<void(const std::string& name, const std::string& value)>& f) {
  size_t begin = 0;
  while (begin < headers.size()) {
    size_t end = headers.find('\n', begin);
    if (end == std::string::npos) end = headers.size();
    std::string line = headers.substr(begin, end - begin);
    begin = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) continue;
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    f(line.substr(0, colon), value);
  }
}
