#pragma once
// The client saves nothing a page sends on the player's disk. An answer the
// engine would save rather than show (one that asks to be saved as an
// attachment, or of a type the engine cannot show) is refused where a view
// decides on answers, as any refused load: the page stays as it was. So is
// such an answer to a post (EnginePageView.h). Every download the engine
// starts all the same - a link with a download attribute, a page's own
// save - is cancelled as it starts, before it has a place to go to. Each
// page's first refused download is logged.
typedef struct _WebKitWebContext WebKitWebContext;
typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitURIResponse WebKitURIResponse;

// Every download of the context's views is cancelled as it starts.
void RefuseDownloads(WebKitWebContext* context);

// True when the answer asks to be saved (a Content-Disposition of
// "attachment").
bool IsAttachment(WebKitURIResponse* response);
// The same for the value of a Content-Disposition header (null: none).
bool IsAttachmentDisposition(const char* value);

// The view's page asked for a download of the address (UTF-8), refused:
// logged once for each page the view shows.
void LogRefusedDownload(WebKitWebView* view, const char* uri);
