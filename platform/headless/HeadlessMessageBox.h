#pragma once
#include "platform/MessageBox.h"

namespace platform {
// Logs the box to the debugger output and answers its default button.
int HeadlessShowMessageBox(const MessageBoxRequest& request);
}  // namespace platform
