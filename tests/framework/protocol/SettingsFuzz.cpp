// libFuzzer target over the settings parsers: the hex key and IV texts and
// a Config.ini holding them, read as the client reads its settings.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/Settings.h"
#include "framework/protocol/PacketCipherSettings.h"

namespace {

namespace fs = std::filesystem;

// The bytes up to the first zero byte are the key text, the rest the IV.
class SplitSettings : public SettingsSource {
public:
    SplitSettings(std::string key, std::string iv) : key_(std::move(key)), iv_(std::move(iv)) {}
    std::string GetSetting(const char*, const char* iniKey) const override
    {
        return std::string(iniKey) == kCipherKeySetting ? key_ : iv_;
    }

private:
    std::string key_, iv_;
};

const std::string& Folder()
{
    static const std::string folder = [] {
        std::string made = (fs::temp_directory_path() / ("vm-fuzz-settings-" + std::to_string(::getpid()))).string();
        fs::create_directories(made);
        SetBaseDir(made.c_str());
        unsetenv(kCipherKeyEnv);
        unsetenv(kCipherIvEnv);
        unsetenv(kPackPasswordEnv);
        return made;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    uint8_t key[32];
    uint8_t iv[16];
    ParseHexBytes(text, key);
    ParseHexBytes(text, iv);

    const size_t cut = text.find('\0');
    std::string error;
    SplitSettings split(text.substr(0, cut), cut == std::string::npos ? std::string() : text.substr(cut + 1));
    LoadPacketCipherSettings(split, error);

    if (std::FILE* file = std::fopen((Folder() + "/Config.ini").c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    LoadPacketCipherSettings(ConfigSettingsSource(), error);
    GetPackPassword();
    const std::string section = text.substr(0, 16);
    const std::string iniKey = text.size() > 16 ? text.substr(16, 16) : std::string("PackPassword");
    ReadSetting(nullptr, section.c_str(), iniKey.c_str());
    return 0;
}
