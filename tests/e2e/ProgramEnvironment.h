#pragma once
// The environment a test starts the vellmora program with: the headless
// back end, the test's folder as its runtime folder, no sound device, and
// its automation channel at the socket. `more` is added after these; a
// later NAME=value takes the place of an earlier one (another back end, a
// recording sound device).
#include <string>
#include <vector>

namespace e2e_test {

inline std::vector<std::string> ProgramEnvironment(const std::string& runtimeDir, const std::string& socket,
                                                   const std::vector<std::string>& more = {})
{
    std::vector<std::string> env = {"VM_BACKEND=headless", "XDG_RUNTIME_DIR=" + runtimeDir, "VM_AUDIO_DEVICE=null",
                                    "VM_AUTOMATION=" + socket};
    env.insert(env.end(), more.begin(), more.end());
    return env;
}

}  // namespace e2e_test
