#pragma once
// A page view's navigation with a request body. The engine's load calls take
// no body, so the client sends the POST itself - libsoup on the UI thread's
// main context, never blocking it - with the view's cookies for the address,
// keeps the cookies of the answer in the view's cookie store, and hands the
// answer to the view, which shows it at the address. The answer is not
// followed past a redirect: the view loads the new address itself.
//
// Dropping the object cancels what is still under way; nothing is handed
// over afterwards.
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
    GBytes* body = nullptr;  // valid during the call
  };
  // The answer, once its cookies are stored.
  using OnAnswer = std::function<void(const Answer&)>;
  // The request could not be sent or answered: the error's code.
  using OnFailure = std::function<void(int code)>;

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
