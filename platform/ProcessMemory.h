#pragma once
// Gives memory the process no longer uses back to the system.

namespace platform {

void TrimProcessMemory();

}  // namespace platform
