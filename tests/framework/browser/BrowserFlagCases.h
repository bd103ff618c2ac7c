#pragma once
// The browser flags on a created page view, on the engine and on our own
// view alike: flags 0-7 are kept apart and read back, -1 and 8 are refused,
// and the menu bar, tool bar, status bar and full screen tell the sink when
// they change, and only then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/browser/WebView.h"

namespace browser_test {

// A sink that writes down the flags' events ("tool bar on", ...).
struct FlagEventSink : WebViewSink {
  void OnMenuBar(WebView*, bool on) override { Note("menu bar", on); }
  void OnToolBar(WebView*, bool on) override { Note("tool bar", on); }
  void OnStatusBar(WebView*, bool on) override { Note("status bar", on); }
  void OnFullScreen(WebView*, bool on) override { Note("full screen", on); }
  void Note(const char* name, bool on) { flagEvents.push_back(std::string(name) + (on ? " on" : " off")); }
  std::vector<std::string> flagEvents;
};

inline void CheckBrowserFlags(WebView* view, FlagEventSink& sink) {
  struct Row {
    int32_t which;
    int answer;
    const char* event;  // null: the flag has none
  } const kRows[] = {
      {-1, 0, nullptr}, {0, 1, nullptr},      {1, 1, nullptr}, {2, 1, "menu bar"}, {3, 1, "tool bar"},
      {4, 1, "status bar"}, {5, 1, nullptr}, {6, 1, "full screen"}, {7, 1, nullptr}, {8, 0, nullptr},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE("flag " + std::to_string(r.which));
    sink.flagEvents.clear();
    int on = -1;
    EXPECT_EQ(r.answer, view->GetBrowserFlag(r.which, &on));
    EXPECT_EQ(r.answer ? 0 : -1, on);  // off at first; a refused read writes nothing
    EXPECT_EQ(r.answer, view->SetBrowserFlag(r.which, 1));
    EXPECT_EQ(r.answer, view->SetBrowserFlag(r.which, 7));  // on again: no change
    EXPECT_EQ(r.answer, view->GetBrowserFlag(r.which, &on));
    EXPECT_EQ(r.answer ? 1 : -1, on);
    EXPECT_EQ(r.answer, view->SetBrowserFlag(r.which, 0));
    EXPECT_EQ(r.answer, view->SetBrowserFlag(r.which, 0));
    const std::vector<std::string> expected =
        r.event ? std::vector<std::string>{std::string(r.event) + " on", std::string(r.event) + " off"}
                : std::vector<std::string>{};
    EXPECT_EQ(expected, sink.flagEvents);
  }
  // Each flag is kept apart from the others.
  for (int32_t which = 0; which < 8; ++which) view->SetBrowserFlag(which, which % 3 == 0);
  for (int32_t which = 0; which < 8; ++which) {
    int on = -1;
    EXPECT_EQ(1, view->GetBrowserFlag(which, &on));
    EXPECT_EQ(which % 3 == 0 ? 1 : 0, on) << "flag " << which;
  }
}

}  // namespace browser_test
