#pragma once
#include "platform/MessageBox.h"

namespace platform {
// Shows a real message box; when none can be shown (no display), logs it as
// the headless back end does and answers the default button.
int SdlShowMessageBox(const MessageBoxRequest& request);
}  // namespace platform
