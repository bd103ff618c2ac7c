#include "framework/browser/EnginePost.h"

#include <libsoup/soup.h>
#include <strings.h>
#include <wpe/webkit.h>

#include "engine/LogFile.h"
#include "platform/TextCodec.h"

struct EnginePost::Flight {
  EnginePost* owner = nullptr;  // null once the post is dropped
  GCancellable* cancel = nullptr;
  WebKitCookieManager* cookies = nullptr;
  SoupMessage* message = nullptr;
  GInputStream* stream = nullptr;  // the answer's body as it comes
  GByteArray* read = nullptr;      // what came of it so far
  std::string url, body, headers, userAgent;
  std::string location;  // a redirect's absolute address
  OnAnswer onAnswer;
  OnFailure onFailure;
  Limits limits;
  guint timer = 0;  // the time limit's source
  GBytes* answer = nullptr;
  int cookiesPending = 0;  // cookies of the answer still being stored
  bool answered = false;   // the answer is in; the last stored cookie hands it over

  // The post lets go of the flight: nothing more is handed to it.
  void Detach() {
    if (owner) owner->flight_ = nullptr;
    owner = nullptr;
  }

  ~Flight() {
    Detach();
    if (timer) g_source_remove(timer);
    if (answer) g_bytes_unref(answer);
    if (read) g_byte_array_unref(read);
    // A body not read to its end is left, never read on: its connection closes.
    if (stream) g_object_unref(stream);
    if (message) g_object_unref(message);
    if (cookies) g_object_unref(cookies);
    g_object_unref(cancel);
  }
};

namespace {

using Flight = EnginePost::Flight;

constexpr gsize kPiece = 64 << 10;  // read at a time

EnginePost::Limits& CurrentLimits() {
  static EnginePost::Limits limits;
  return limits;
}

// One session for every post: it lives as long as the program.
SoupSession* Session() {
  static SoupSession* session = soup_session_new();
  return session;
}

std::string Gbk(const std::string& utf8) { return platform::Utf8ToGbk(utf8); }

// The flight ends without an answer; a post still wanted hears why.
void Fail(Flight* f, int code) {
  if (f->owner) f->onFailure(code);  // may drop the post: the flight stays until this step returns
  delete f;
}

// A step that did not succeed. A cancelled one was dropped or timed out:
// its owner, if any, knows already.
void FailWith(Flight* f, const GError* error) {
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
    delete f;
  else
    Fail(f, error ? error->code : 0);
}

// The time limit ends the post at once, whatever its step under way does:
// the owner hears of it now, and the step, cancelled, ends the flight when
// it returns (a step that never returns keeps only the flight).
gboolean OnTimeLimit(gpointer data) {
  auto* f = static_cast<Flight*>(data);
  f->timer = 0;
  // Once the answer is in, only its cookies are being stored.
  if (f->answered || !f->owner) return G_SOURCE_REMOVE;
  WriteLog(kLogToFile, "WebView: the answer to %s was not in after %u ms and is given up", Gbk(f->url).c_str(),
           f->limits.timeMs);
  f->Detach();
  g_cancellable_cancel(f->cancel);
  f->onFailure(G_IO_ERROR_TIMED_OUT);  // may drop the post, which no longer holds the flight
  return G_SOURCE_REMOVE;
}

void HandOver(Flight* f) {
  if (!f->owner) return;
  SoupMessageHeaders* headers = soup_message_get_response_headers(f->message);
  EnginePost::Answer a;
  a.status = static_cast<int>(soup_message_get_status(f->message));
  a.location = f->location;
  a.body = f->answer;
  GHashTable* params = nullptr;
  const char* type = soup_message_headers_get_content_type(headers, &params);
  a.mimeType = type ? type : "text/html";
  if (params) {
    if (const char* charset = static_cast<const char*>(g_hash_table_lookup(params, "charset"))) a.charset = charset;
    g_hash_table_destroy(params);
  }
  if (const char* disposition = soup_message_headers_get_one(headers, "Content-Disposition"))
    a.disposition = disposition;
  f->onAnswer(a);  // may drop the post: the flight stays until this step returns
}

void OnCookieStored(GObject* manager, GAsyncResult* result, gpointer data) {
  auto* f = static_cast<Flight*>(data);
  webkit_cookie_manager_add_cookie_finish(WEBKIT_COOKIE_MANAGER(manager), result, nullptr);
  if (--f->cookiesPending > 0) return;
  HandOver(f);
  delete f;
}

// The answer is in (a redirect's without its body): its cookies go into the
// view's store before it shows, so that what the page loads next carries
// them.
void Answered(Flight* f) {
  f->answered = true;
  if (!f->answer) f->answer = g_bytes_new(nullptr, 0);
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

void ReadOn(Flight* f);

void TooLarge(Flight* f) {
  WriteLog(kLogToFile, "WebView: the answer to %s passed %zu bytes and is refused", Gbk(f->url).c_str(),
           f->limits.answerBytes);
  Fail(f, G_IO_ERROR_MESSAGE_TOO_LARGE);
}

void OnRead(GObject* stream, GAsyncResult* result, gpointer data) {
  auto* f = static_cast<Flight*>(data);
  GError* error = nullptr;
  GBytes* piece = g_input_stream_read_bytes_finish(G_INPUT_STREAM(stream), result, &error);
  if (!piece) {
    FailWith(f, error);
    g_clear_error(&error);
    return;
  }
  const gsize size = g_bytes_get_size(piece);
  if (!f->owner) {
    g_bytes_unref(piece);
    delete f;
    return;
  }
  g_byte_array_append(f->read, static_cast<const guint8*>(g_bytes_get_data(piece, nullptr)), static_cast<guint>(size));
  g_bytes_unref(piece);
  if (f->read->len > f->limits.answerBytes) {
    TooLarge(f);
  } else if (size == 0) {  // the end of the body
    f->answer = g_byte_array_free_to_bytes(f->read);
    f->read = nullptr;
    Answered(f);
  } else {
    ReadOn(f);
  }
}

// The body's next piece, always of the same size: a body that ends at the
// limit shows it by a read that answers nothing, one past it by a read that
// answers more. (A chunked body's reader trips on reads of a byte or two.)
void ReadOn(Flight* f) {
  g_input_stream_read_bytes_async(f->stream, kPiece, G_PRIORITY_DEFAULT, f->cancel, OnRead, f);
}

void OnSent(GObject* session, GAsyncResult* result, gpointer data) {
  auto* f = static_cast<Flight*>(data);
  GError* error = nullptr;
  f->stream = soup_session_send_finish(SOUP_SESSION(session), result, &error);
  if (!f->stream) {
    FailWith(f, error);
    g_clear_error(&error);
    return;
  }
  if (!f->owner) {
    delete f;
    return;
  }
  const guint status = soup_message_get_status(f->message);
  const char* location = soup_message_headers_get_one(soup_message_get_response_headers(f->message), "Location");
  if (SOUP_STATUS_IS_REDIRECTION(status) && location) {
    if (gchar* absolute = g_uri_resolve_relative(f->url.c_str(), location, G_URI_FLAGS_NONE, nullptr)) {
      f->location = absolute;
      g_free(absolute);
    }
  }
  // A redirect's body is not shown: the view goes on to the new address.
  if (!f->location.empty()) {
    Answered(f);
    return;
  }
  // A body said to be too large is refused before it is read.
  SoupMessageHeaders* headers = soup_message_get_response_headers(f->message);
  if (soup_message_headers_get_encoding(headers) == SOUP_ENCODING_CONTENT_LENGTH &&
      static_cast<guint64>(soup_message_headers_get_content_length(headers)) > f->limits.answerBytes) {
    TooLarge(f);
    return;
  }
  f->read = g_byte_array_new();
  ReadOn(f);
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
    Fail(f, G_IO_ERROR_INVALID_ARGUMENT);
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
  soup_session_send_async(Session(), f->message, G_PRIORITY_DEFAULT, f->cancel, OnSent, f);
}

}  // namespace

EnginePost::Limits EnginePost::GetLimits() { return CurrentLimits(); }
void EnginePost::SetLimits(const Limits& limits) { CurrentLimits() = limits; }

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
  flight_->limits = CurrentLimits();
  flight_->timer = g_timeout_add(flight_->limits.timeMs, OnTimeLimit, flight_);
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
