// The VM_* settings from the environment, as the client reads them at start:
// the handshake timeout, the frame budget, the back end's name, the command
// line, the cipher's key and IV and the pack password. The input is the
// values one after another, each ended by a zero byte. Whatever they hold,
// each reader answers a value within its range or its "none".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Settings.h"
#include "framework/CommandLine.h"
#include "framework/FrameworkWnd.h"
#include "framework/protocol/PacketCipherSettings.h"
#include "framework/protocol/ProtocolClient.h"
#include "platform/Backend.h"

namespace {

// Settings from the environment alone (no Config.ini beside the fuzzer).
class EnvironmentOnly : public SettingsSource {
public:
    std::string GetSetting(const char* envName, const char*) const override
    {
        const char* value = std::getenv(envName);
        return value != nullptr ? value : "";
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const kNames[] = {"VM_HANDSHAKE_TIMEOUT", "VM_RUN_FRAMES", "VM_BACKEND", "VM_CMDLINE",
                                         kCipherKeyEnv,          kCipherIvEnv,    kPackPasswordEnv};
    // Each variable lives in a buffer of its own handed to putenv once and
    // rewritten in place: setenv keeps every value it ever held, which would
    // grow without end over a run. A value missing from the input is empty.
    constexpr size_t kValueRoom = 4096;
    constexpr size_t kVariables = sizeof kNames / sizeof kNames[0];
    static char buffers[kVariables][64 + kValueRoom + 1];
    static const bool placed = [] {
        for (size_t i = 0; i < kVariables; ++i) {
            std::snprintf(buffers[i], sizeof buffers[i], "%s=", kNames[i]);
            putenv(buffers[i]);
        }
        return true;
    }();
    (void)placed;
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t at = 0;
    for (size_t i = 0; i < kVariables; ++i) {
        const size_t end = at > text.size() ? at : std::min(text.find('\0', at), text.size());
        const std::string value = at > text.size() ? std::string() : text.substr(at, std::min(end - at, kValueRoom));
        char* slot = buffers[i] + std::strlen(kNames[i]) + 1;
        std::memcpy(slot, value.c_str(), value.size() + 1);
        at = end + 1;
    }
    const int64_t timeout = ReadHandshakeTimeoutMs();
    if (timeout < 1000 || timeout > 3600 * 1000 || timeout % 1000 != 0)
        std::abort();
    const int32_t frames = FrameBudgetSetting();
    if (frames != -1 && (frames < 1 || frames > 1000000))
        std::abort();
    const char* backendName = std::getenv("VM_BACKEND");
    if (const auto backend = platform::ParseBackendName(backendName != nullptr ? backendName : ""))
        if (platform::ParseBackendName(platform::BackendName(*backend)) != backend)
            std::abort();
    for (const std::string& word : ProcessCommandLine())
        if (word.empty())
            std::abort();
    std::string error;
    const auto cipher = LoadPacketCipherSettings(EnvironmentOnly(), error);
    if (!cipher && error.empty())
        std::abort();
    GetPackPassword();
    return 0;
}
