#pragma once
// The numbers of the WM_APP messages posted to a window (an "app:N" link's
// N), taken off its queue in the order they came.
#include <cstdint>
#include <vector>

#include "platform/MessageQueue.h"
#include "platform/WindowMessages.h"

namespace testing_support {

inline std::vector<uintptr_t> TakeAppMessages(platform::WindowHandle window) {
  std::vector<uintptr_t> out;
  platform::Message m;
  while (platform::PeekMessage(&m, window, true))
    if (m.message == platform::WM_APP) out.push_back(m.wparam);
  return out;
}

}  // namespace testing_support
