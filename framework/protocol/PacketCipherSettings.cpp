/*
 * Fetches the default key and the IV as hex text and decodes them into fixed arrays, whose sizes
 * decide how many digits are required. LoadPacketCipherSettings reads the key first and stops at
 * the first failure, so the error names one setting even when both are bad.
 */
#include "framework/protocol/PacketCipherSettings.h"

#include <algorithm>

#include <openssl/crypto.h>

#include "engine/Settings.h"

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ReadHexSetting(const SettingsSource& source, const char* envName, const char* key, std::span<uint8_t> out,
                    std::string& error)
{
    std::string text = source.GetSetting(envName, key);
    if (text.empty()) {
        error = std::string(envName) + " / [" + kCipherSettingsSection + "] " + key + " is not set";
        return false;
    }
    const bool ok = ParseHexBytes(text, out);
    // Wiped before the result is tested, so the text is cleared on both paths.
    OPENSSL_cleanse(text.data(), text.size());
    if (!ok) {
        error = std::string(envName) + " / [" + kCipherSettingsSection + "] " + key + " must be " +
                std::to_string(out.size() * 2) + " hex digits";
        return false;
    }
    return true;
}

} // namespace

std::string ConfigSettingsSource::GetSetting(const char* envName, const char* iniKey) const
{
    return ReadSetting(envName, kCipherSettingsSection, iniKey);
}

bool ParseHexBytes(std::string_view text, std::span<uint8_t> out)
{
    std::fill(out.begin(), out.end(), uint8_t{0});
    // An odd number of digits can never match, so the loop can read pairs without a bounds check.
    if (text.size() != out.size() * 2)
        return false;
    for (size_t i = 0; i < out.size(); ++i) {
        const int hi = HexDigit(text[2 * i]);
        const int lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            // Earlier pairs may already be decoded when a bad digit turns up.
            std::fill(out.begin(), out.end(), uint8_t{0});
            return false;
        }
        // For the pair "3f", hi is 3 and lo is 15, giving 3 * 16 + 15 = 63.
        out[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return true;
}

std::optional<PacketCipherSettings> LoadPacketCipherSettings(const SettingsSource& source, std::string& error)
{
    PacketCipherSettings settings;
    if (!ReadHexSetting(source, kCipherKeyEnv, kCipherKeySetting, settings.defaultKey, error) ||
        !ReadHexSetting(source, kCipherIvEnv, kCipherIvSetting, settings.iv, error)) {
        // The key may already be decoded when the IV fails.
        OPENSSL_cleanse(&settings, sizeof settings);
        return std::nullopt;
    }
    return settings;
}
