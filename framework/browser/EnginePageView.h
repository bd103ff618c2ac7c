#pragma once
// A page view on the web engine: the page drawn offscreen into the host's
// rectangle, input forwarded, every operation of the view carried out by the
// engine and its events handed to the sink (before-navigate for the page
// itself with cancel, new windows refused, navigate and document complete,
// network errors and error statuses of the page, status, title, progress,
// the begin and end of each load, the history commands' state, the bars'
// flags). "app:N" links post WM_APP with N to the host window; the page
// that follows one becomes "about:blank", a frame an empty document
// (EngineAppScheme.h). A navigation aimed at a named frame loads that frame
// only. A navigation with a body is posted by the client itself
// (EnginePost.h): a 307 or 308 answer posts the body again to its new
// address, any other redirect is a plain load there, and an answer refused
// (too large, too late, sent to an address the view does not show) is a
// NavigateError. An error status of the answer is one too, and the answer
// shows unless the sink cancels; an answer to save (an attachment) or of a
// type the view does not show is refused as a page load's is. The answer
// is an entry of the history like any page: back and forward show it again
// from the answer kept with it, and a refresh of it posts again in its
// place. Nothing is downloaded (EngineDownloads.h).
//
// Which navigations are the page's: the view's own (navigate, back,
// forward; a refresh is none) are reported to the sink before they start;
// any other one - a link, a form, the page's script - when the engine starts
// loading the page's main resource, with the request's headers (its body is
// out of the engine's reach). A frame's navigations are not reported.
//
// Until the page has drawn something the control's own picture shows: the
// engine draws on a clear ground, and the view puts white under the page
// only once the page's first pixels have come. So again after its web
// process ended: the views that shared the process load their last address
// again, once, except the one taken for the cause of the end, which waits
// for its next navigation (WebEngine::NavigatedLast); a post's answer comes
// back from the copy its entry keeps, and nothing is sent again.
//
// A page view shows http, https and about pages and the data set's own
// files; any other address is refused with a log line.
//
// Calls from other threads are carried out on the view's thread
// (UiThreadCalls.h) and fail once the view is detached.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/browser/BrowserFlags.h"
#include "framework/browser/EnginePost.h"
#include "framework/browser/EngineSurface.h"
#include "framework/browser/UiThreadCalls.h"
#include "framework/browser/WebView.h"

typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitWebResource WebKitWebResource;
typedef struct _WebKitURIRequest WebKitURIRequest;
typedef struct _WebKitBackForwardListItem WebKitBackForwardListItem;
typedef struct _GBytes GBytes;

class EnginePageView : public WebView {
 public:
  EnginePageView();

  uint32_t GetVersion() const override { return 0x10001; }
  void Destroy() override;
  int Create(WebHostWindow* host, WebViewSink* sink) override;
  int Detach() override;
  int Move(int32_t x, int32_t y, int32_t width, int32_t height) override;
  int NavigateUrl(const WebNavigateArgs& args) override;
  int Navigate2(const WebNavigateArgs& args) override;
  int Navigate(const char* url) override;
  int ResetBlank(const char* html) override;
  int WriteHtml(const char* html) override;
  int CloseDocument() override;
  int OpenDocument() override;
  int TranslateAccelerator(const platform::Message* message) override;
  int SetScroll(int32_t x, int32_t y) override;
  int GetScrollSize(int32_t* width, int32_t* height) override;
  int SetBrowserFlag(int32_t which, int on) override;
  int GetBrowserFlag(int32_t which, int* on) override;
  uint32_t SetOption(uint32_t value) override;
  uint32_t GetOption() const override { return option_; }
  WebHostWindow* GetHostWindow() const override { return host_; }
  int GetBrowser(void** out) override;
  int SetExternalSite(void* site) override;
  int GetExternalSite(void** out) override;
  int GoBack() override;
  int GoForward() override;
  int GoHome() override;
  int GoSearch() override;
  int Refresh() override;
  int Refresh2(int32_t level) override;
  int Stop() override;
  void Draw(ISurface* surface, const Rect& clip) override;
  const char* GetLocationUrl() const override { return location_.c_str(); }
  int SendInput(const WebInputEvent& event) override;
  bool TakeChangedArea(Rect* area) override;

  // The engine's pixels of the page.
  EngineSurface& Surface() { return surface_; }

  // True when the address may be shown in a page view.
  static bool IsAllowedAddress(const std::string& utf8Url);

  // The engine's events (its signal handlers call these).
  bool OnNavigationAction(void* decision, bool newWindow);
  bool OnResponse(void* decision);
  void OnResourceLoad(WebKitWebResource* resource, WebKitURIRequest* request);
  void OnLoadChanged(int event);
  bool OnLoadFailed(const char* uri, int code, bool refused);
  void OnTitle();
  void OnProgress();
  void OnHoverLink(const char* uri);
  // reason: the engine's WebKitWebProcessTerminationReason.
  void OnProcessEnded(int reason);

 protected:
  ~EnginePageView() override;

 private:
  static constexpr char kBlankPage[] = "about:blank";

  // Carries the call out on the view's thread; false when it cannot be.
  bool OnViewThread(const std::function<void()>& call) const;
  void Connect();
  int Go(const WebNavigateArgs& args);
  // A navigation of the view's own, reported to the sink before it starts:
  // false when the sink cancelled it.
  bool BeforeOwn(const std::string& utf8Url, const WebNavigateArgs& args);
  // The view starts loading the address: the engine's start of its main
  // resource is not reported again, and a post under way ends.
  void ExpectOwn(const std::string& utf8Url);
  // "about:blank" as the view's own navigation (an "app:" link's page).
  void GoBlank();
  // A load of the page that reached an "app:" address gives way to the
  // blank page.
  void LeaveAppPage(const char* uri);
  // The named frame of the page (UTF-8) goes to the address.
  void GoFrame(const std::string& frame, const std::string& utf8Url);
  // Navigations with a body go out so (http and https).
  static bool IsPostable(const std::string& utf8Url);
  // redirects: the answers before that sent the body on to this address;
  // refresh: the post asks again for the answer the page shows.
  void StartPost(const std::string& utf8Url, const std::string& body, const std::string& utf8Headers,
                 int redirects = 0, bool refresh = false);
  // The answer to a post at utf8Url sent the page on to answer.location.
  void FollowPostRedirect(const std::string& utf8Url, const EnginePost::Answer& answer, const std::string& body,
                          const std::string& utf8Headers, int redirects, bool refresh);

  // A post's answer as the history keeps it.
  struct PostedPage {
    std::string url, body, headers;  // UTF-8
    std::string mimeType, charset;   // the answer's
    std::shared_ptr<GBytes> answer;
  };
  using Posted = std::shared_ptr<const PostedPage>;
  // The post's answer is to show (EnginePagePosted.cpp): a new entry of the
  // history, or on a refresh the one the page shows, given the new answer.
  void ShowPosted(const Posted& page, bool refresh);
  // The page shows the entry's answer.
  void FillPosted(const Posted& page);
  // After the web process ended: the answer the page showed comes back in
  // its entry, from its kept copy (nothing is sent again).
  void ShowPostedAgain(const Posted& page);
  // The posted answer the history's item stands for (null: none).
  Posted PostedAt(WebKitBackForwardListItem* item) const;
  // The document at uri began: true when it is the blank page under a
  // posted answer, which is no page of the sink's.
  bool PostedBlankCommitted(const char* uri);
  // The blank page under a posted answer is there: the answer goes over it.
  void PostedBlankFinished();
  // Forgets the answers whose items the history no longer holds.
  void DropGonePosted();
  void DropAllPosted();
  // The post ends without a page: NavigateError with the code.
  void PostFailed(const std::string& utf8Url, int code);
  // The server answered the page's own load with the status: an error
  // status (4xx, 5xx) is the navigation's error. False when the sink
  // cancelled it: the answer is not shown and the page stays.
  bool ErrorStatusShown(const char* utf8Url, unsigned status);
  void GoHistory(int step);
  void Reload(bool pastCaches);
  // Loads the text as a page of its own at "about:blank".
  void LoadBlank(const std::string& utf8Html);
  // A script of ours: at once, or once the page being loaded is there.
  void Script(const std::string& script);
  void WhenLoaded(std::function<void()> call);
  bool WaitLoaded(uint32_t timeoutMs);
  void CommandStates();
  Rect ViewRect() const;
  void Drop();
  // After the web process ended (reason: the engine's
  // WebKitWebProcessTerminationReason): nothing of the page shows, and the
  // page comes back when it should.
  void ComeBack(int reason);

  WebHostWindow* host_ = nullptr;
  WebViewSink* sink_ = nullptr;
  std::shared_ptr<ViewLife> life_;
  WebKitWebView* web_ = nullptr;
  EngineSurface surface_;
  Rect place_{};
  bool placed_ = false;
  uint32_t option_ = 0;
  void* externalSite_ = nullptr;
  std::string location_;
  bool loading_ = false;    // a load of the page is under way
  bool committed_ = false;  // ... and its document has begun
  std::deque<std::string> ownLoads_;  // the view's own navigations before their main resource
  std::unique_ptr<EnginePost> post_;  // a navigation with a body under way
  uint64_t postNumber_ = 0;           // counts the posts started
  Posted postedPage_;                 // the post whose answer the page shows
  // The history's entries of posted answers. The engine's history cannot
  // hold a post's answer: each entry is a blank page there, which the answer
  // fills whenever the entry is shown.
  std::vector<std::pair<WebKitBackForwardListItem*, Posted>> postedEntries_;
  struct Filling {
    Posted page;
    bool fresh = false;      // the blank page is a new entry for the answer
    bool committed = false;  // ... and it is there
    bool told = false;       // the sink heard of its load's begin (the page's own step to it)
  };
  std::optional<Filling> filling_;  // a blank page under a posted answer being loaded
  uint64_t postedBlanks_ = 0;       // counts the blank pages made for posted answers
  std::vector<std::function<void()>> pendingScripts_;  // our scripts waiting for the page being loaded
  BrowserFlags flags_;
  bool drawn_ = false;          // the page has drawn something
  uint64_t framesLooked_ = 0;   // frames looked at for the first pixels
  bool redraw_ = false;         // the page went: the control draws its own picture again
  bool reloadedByItself_ = false;  // the view loaded its page again after an end, asked by no one
  int lastBack_ = -1, lastForward_ = -1;
  std::string hoverLink_;
  std::string mainLoad_;    // the address the page's last load started at
  std::string leftForApp_;  // ... when that load gave way to an "app:" page
  std::string unshown_;  // the page last asked for, until its document begins
  std::string shown_;    // the address of the page's document
  Posted shownPosted_;   // ... when that document is a post's answer, the post
};
