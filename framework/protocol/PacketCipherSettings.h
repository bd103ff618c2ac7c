#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Where the packet cipher's shared values come from. The default key and the
// IV must match the server's; they are settings of the client, never
// literals in code, read like the other secrets (engine/Settings.h): an
// environment variable first, else Config.ini's [SETTINGS] section, as hex:
//
//   VM_CIPHER_KEY or [SETTINGS] CipherKey: 64 hex digits, the 32-byte default key
//   VM_CIPHER_IV  or [SETTINGS] CipherIV:  32 hex digits, the 16-byte IV
//
// The cipher is obfuscation: it gives the traffic no confidentiality against
// anyone who has the client, and no integrity.

inline constexpr const char* kCipherSettingsSection = "SETTINGS";
inline constexpr const char* kCipherKeyEnv = "VM_CIPHER_KEY";
inline constexpr const char* kCipherKeySetting = "CipherKey";
inline constexpr const char* kCipherIvEnv = "VM_CIPHER_IV";
inline constexpr const char* kCipherIvSetting = "CipherIV";

struct PacketCipherSettings {
    std::array<uint8_t, 32> defaultKey{};
    std::array<uint8_t, 16> iv{};
};

// A read-only view of the client's secret settings, so tests can supply their own.
class SettingsSource {
public:
    virtual ~SettingsSource() = default;
    // The setting's value; empty when it is not set.
    virtual std::string GetSetting(const char* envName, const char* iniKey) const = 0;
};

// The client's configuration (engine ReadSetting, section [SETTINGS]).
class ConfigSettingsSource : public SettingsSource {
public:
    std::string GetSetting(const char* envName, const char* iniKey) const override;
};

// Reads exactly out.size() bytes written as hex digits (either case, no
// separators). Answers false, leaving `out` zeroed, on any other text.
bool ParseHexBytes(std::string_view text, std::span<uint8_t> out);

// Reads the key and the IV. On failure answers nothing and says in `error`
// which setting is missing or malformed; the error never quotes the value.
std::optional<PacketCipherSettings> LoadPacketCipherSettings(const SettingsSource& source, std::string& error);
