#include "framework/browser/EngineDownloads.h"

#include <libsoup/soup.h>
#include <wpe/webkit.h>

#include <string>

#include "engine/LogFile.h"
#include "platform/TextCodec.h"

namespace {

// Set on a page (its main resource) once a refused download of it is logged.
constexpr char kLogged[] = "vm-download-logged";

// Asked where to save, a download gets no place: it is cancelled (the
// engine's own answer would be the user's download folder).
gboolean OnDecideDestination(WebKitDownload* download, gchar*, gpointer) {
  webkit_download_cancel(download);
  return TRUE;
}

void OnDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(OnDecideDestination), nullptr);
  WebKitURIRequest* request = webkit_download_get_request(download);
  LogRefusedDownload(webkit_download_get_web_view(download), request ? webkit_uri_request_get_uri(request) : nullptr);
  webkit_download_cancel(download);
}

}  // namespace

void RefuseDownloads(WebKitWebContext* context) {
  if (context) g_signal_connect(context, "download-started", G_CALLBACK(OnDownloadStarted), nullptr);
}

// As the engine reads it: the disposition's type, before any parameter,
// whatever the parameters hold.
bool IsAttachment(WebKitURIResponse* response) {
  SoupMessageHeaders* headers = response ? webkit_uri_response_get_http_headers(response) : nullptr;
  return IsAttachmentDisposition(headers ? soup_message_headers_get_one(headers, "Content-Disposition") : nullptr);
}

bool IsAttachmentDisposition(const char* value) {
  if (!value) return false;
  const std::string type = std::string(value).substr(0, std::string(value).find(';'));
  const size_t begin = type.find_first_not_of(" \t");
  if (begin == std::string::npos) return false;
  const size_t end = type.find_last_not_of(" \t");
  return g_ascii_strcasecmp(type.substr(begin, end - begin + 1).c_str(), "attachment") == 0;
}

void LogRefusedDownload(WebKitWebView* view, const char* uri) {
  if (WebKitWebResource* page = view ? webkit_web_view_get_main_resource(view) : nullptr) {
    if (g_object_get_data(G_OBJECT(page), kLogged)) return;
    g_object_set_data(G_OBJECT(page), kLogged, GINT_TO_POINTER(1));
  }
  WriteLog(kLogToFile, "WebView: %s is not saved: the client saves nothing a page sends",
           platform::Utf8ToGbk(uri ? uri : "(no address)").c_str());
}
