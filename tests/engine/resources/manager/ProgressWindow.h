#pragma once
// A window for preload tests: records the progress messages dispatched to
// it, and runs a hook on any other message (to act from inside a preload).

#include <functional>
#include <vector>

#include "platform/MessageQueue.h"

constexpr uint32_t kProgress = 1124;

struct ProgressWindow : platform::MessageHandler {
  int anchor = 0;
  platform::WindowHandle handle = reinterpret_cast<platform::WindowHandle>(&anchor);
  std::vector<std::pair<uintptr_t, intptr_t>> progress;
  std::vector<uint32_t> others;
  std::function<void()> onOther;

  ProgressWindow() { platform::GetMessageQueue().RegisterWindow(handle, this); }
  ~ProgressWindow() override { platform::GetMessageQueue().UnregisterWindow(handle); }
  intptr_t HandleMessage(const platform::Message& m) override {
    if (m.message == kProgress) {
      progress.emplace_back(m.wparam, m.lparam);
    } else {
      others.push_back(m.message);
      if (onOther) onOther();
    }
    return 0;
  }
  // Dispatches everything still queued for the window.
  void Drain() {
    platform::Message m;
    while (platform::PeekMessage(&m, handle, true)) platform::DispatchMessage(m);
  }
};

using Progress = std::vector<std::pair<uintptr_t, intptr_t>>;
