#pragma once
// For the tests of web processes that fail: the library that makes them fail
// (WebProcessFails.cpp, named by VM_WEB_PROCESS_FAILS) loaded into the web
// processes started from now on, and the fault they have as they start,
// which the test changes as it goes.
#include <wpe/webkit.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "framework/browser/WebView.h"
#include "tests/support/TempDir.h"

namespace engine_test {

class WebProcessFault {
 public:
  // Before the engine starts; false without the library.
  bool Install() {
    const char* library = std::getenv("VM_WEB_PROCESS_FAILS");
    if (!library || !*library) return false;
    setenv("LD_PRELOAD", library, 1);
    setenv("VM_WEB_PROCESS_FAULT", file_.c_str(), 1);
    return true;
  }
  // "exit", "exit-once" (the next process only), "stop" or "" (none) for
  // each web process that starts from now on.
  void Set(const std::string& fault) { std::ofstream(file_, std::ios::trunc) << fault; }

 private:
  testing_support::TempDir dir_;
  std::string file_ = dir_ / "fault";
};

// The ends of a view's web process the engine reported to the view.
class EndsOf {
 public:
  explicit EndsOf(WebView* view) {
    void* browser = nullptr;
    if (view && view->GetBrowser(&browser) && browser) {
      web_ = WEBKIT_WEB_VIEW(browser);
      g_signal_connect(web_, "web-process-terminated", G_CALLBACK(OnEnd), &count_);
    }
  }
  ~EndsOf() {
    if (!web_) return;
    g_signal_handlers_disconnect_by_data(web_, &count_);
    g_object_unref(web_);
  }
  EndsOf(const EndsOf&) = delete;
  EndsOf& operator=(const EndsOf&) = delete;

  int Count() const { return count_; }
  // The view's web view, to end its process.
  WebKitWebView* Web() const { return web_; }

 private:
  static void OnEnd(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer count) { ++*static_cast<int*>(count); }
  WebKitWebView* web_ = nullptr;
  int count_ = 0;
};

}  // namespace engine_test
