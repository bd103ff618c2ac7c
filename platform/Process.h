#pragma once
// The running program's own file: where it lies and what it is called.
// Texts are GBK (converted from the disk's UTF-8).

#include <string>

namespace platform {

// Full path of the executable, e.g. "/opt/vellmora/vellmora".
std::string ExecutablePath();
// Its folder, without a trailing separator ("/" for the root).
std::string ExecutableDir();
// Its file name without folder and extension, e.g. "vellmora".
std::string ExecutableBaseName();

// Full path of the file of a loaded module (a handle from the dynamic
// loader); null means the executable. Empty when the handle is unknown.
std::string ModulePath(void* module);

// Where logs, screenshots and saved settings go when the executable's
// folder is not writable: $XDG_STATE_HOME/vellmora, else
// ~/.local/state/vellmora. Empty when there is none. UserStatePath names it
// (to read what may be there); UserStateDir, for a writer, also creates it
// when missing, and is empty when it cannot.
std::string UserStatePath();
std::string UserStateDir();

}  // namespace platform
