#pragma once
// A page view's navigation with a request body. The engine's load calls take
// no body, so the client sends the POST itself - libsoup on the UI thread's
// main context, never blocking it - with the view's cookies for the address,
// keeps the cookies of the answer in the view's cookie store, and hands the
// answer to the view, which shows it at the address. The answer is not
// followed past a redirect: the view goes on to the new address itself.
//
// The answer is read piece by piece as it comes, up to a size and within a
// time (Limits): the answers posted for are small pages, and a larger one,
// or one still coming at the time limit, is refused as a failure.
//
// Dropping the object cancels what is still under way; nothing is handed
// over afterwards.
#include <cstddef>
#include <functional>
#include <string>

typedef struct _WebKitWebView WebKitWebView;
typedef struct _GBytes GBytes;

class EnginePost {
 public:
  struct Answer {
    int status = 0;
    std::string location;  // a redirect's absolute address; empty otherwise
    std::string mimeType;  // of the body ("text/html" when the server named none)
    std::string charset;   // empty when the server named none
    std::string disposition;  // its Content-Disposition header; empty without one
    GBytes* body = nullptr;  // valid during the call
  };
  // The answer, once its cookies are stored.
  using OnAnswer = std::function<void(const Answer&)>;
  // The request could not be sent or answered: the error's code, which is
  // G_IO_ERROR_MESSAGE_TOO_LARGE for an answer past the size limit and
  // G_IO_ERROR_TIMED_OUT for one not all in within the time limit.
  using OnFailure = std::function<void(int code)>;

  // What a post may take; a post keeps those in force when it started.
  struct Limits {
    size_t answerBytes = 4u << 20;  // the answer's body
    unsigned timeMs = 30000;        // from the start until the answer is all in
    int redirects = 10;             // answers in a row that send the body on (307, 308)
  };
  static Limits GetLimits();
  static void SetLimits(const Limits& limits);

  // Starts the POST of body to url (UTF-8) with the header lines ("Name:
  // value", one a line). The view gives the cookies and takes the answer's.
  EnginePost(WebKitWebView* view, const std::string& url, const std::string& body, const std::string& headers,
             OnAnswer onAnswer, OnFailure onFailure);
  ~EnginePost();
  EnginePost(const EnginePost&) = delete;
  EnginePost& operator=(const EnginePost&) = delete;

  // What the async steps share; it outlives a dropped post until its last
  // step has returned.
  struct Flight;

 private:
  Flight* flight_ = nullptr;
};

// Calls f for each "Name: value" line of the text (a line end is "\n" or
// "\r\n"; lines without a name are skipped); the value without its leading
// blanks.
void ForEachHeaderLine(const std::string& headers,
                       const std::function<void(const std::string& name, const std::string& value)>& f);
