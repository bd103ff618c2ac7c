/*
 * Answers a message box at once with the default its flags give, logging the exchange instead of
 * waiting for input.
 */
#include "platform/headless/HeadlessMessageBox.h"

#include <string>

#include "platform/DebugOutput.h"

namespace platform {

int HeadlessShowMessageBox(const MessageBoxRequest& request) {
  int answer = DefaultMessageBoxAnswer(request.flags);
  DebugOutput("[message box] " + request.caption + ": " + request.text + " -> " + std::to_string(answer) + "\n");
  return answer;
}

}  // namespace platform
