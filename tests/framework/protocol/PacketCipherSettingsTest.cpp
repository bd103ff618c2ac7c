/*
 * Checks how the packet cipher's key and IV are read as hex text, and how bad input is refused.
 * Two tests feed LoadPacketCipherSettings from an in-memory map, one drives ParseHexBytes
 * directly, and one writes a Config.ini under a temporary base directory. A refused load returns
 * no settings and leaves its reason in the error string, which must name the setting but keep its
 * value out.
 */
#include "framework/protocol/PacketCipherSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/EngineStartup.h"
#include "tests/support/TempDir.h"

namespace {

// Looks values up by ini key alone and checks the environment name only for its prefix. A key
// missing from the map comes back as an empty string, which the loader reports as not set.
class MapSettings : public SettingsSource {
public:
    std::map<std::string, std::string> values;
    std::string GetSetting(const char* envName, const char* iniKey) const override
    {
        EXPECT_NE(std::string(envName).find("VM_CIPHER_"), std::string::npos);
        auto it = values.find(iniKey);
        return it == values.end() ? std::string() : it->second;
    }
};

// The digits A to F are upper case in the first half and lower case in the second, so bytes 10 and
// 31 cover both spellings.
const char* const kKeyHex = "00112233445566778899AABBCCDDEEFF00112233445566778899aabbccddeeff";
const char* const kIvHex = "0f0e0d0c0b0a09080706050403020100";

TEST(PacketCipherSettingsTest, LoadsKeyAndIvFromHex)
{
    MapSettings source;
    source.values["CipherKey"] = kKeyHex;
    source.values["CipherIV"] = kIvHex;
    std::string error;
    auto settings = LoadPacketCipherSettings(source, error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->defaultKey[0], 0x00);
    EXPECT_EQ(settings->defaultKey[10], 0xAA);
    EXPECT_EQ(settings->defaultKey[31], 0xFF);
    EXPECT_EQ(settings->iv[0], 0x0F);
    EXPECT_EQ(settings->iv[15], 0x00);
}

TEST(PacketCipherSettingsTest, RefusesMissingOrMalformedValuesWithoutQuotingThem)
{
    struct Case {
        const char* key;
        const char* iv;
        const char* mentions;
    };
    const Case cases[] = {
        {nullptr, kIvHex, "CipherKey is not set"},
        {kKeyHex, nullptr, "CipherIV is not set"},
        {"00112233", kIvHex, "CipherKey must be 64 hex digits"},
        {kKeyHex, "0f0e0d0c0b0a090807060504030201zz", "CipherIV must be 32 hex digits"},
        {kKeyHex, "0f0e0d0c0b0a0908070605040302010011", "CipherIV must be 32 hex digits"},
    };
    for (const Case& c : cases) {
        MapSettings source;
        if (c.key)
            source.values["CipherKey"] = c.key;
        if (c.iv)
            source.values["CipherIV"] = c.iv;
        std::string error;
        EXPECT_FALSE(LoadPacketCipherSettings(source, error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        // The values in the cases start with one of these two prefixes, so finding either in the
        // message would mean that a key or IV was quoted.
        EXPECT_EQ(error.find("0f0e0d"), std::string::npos) << error;
        EXPECT_EQ(error.find("001122"), std::string::npos) << error;
    }
}

TEST(PacketCipherSettingsTest, ParseHexBytesTakesOnlyHexDigitsAtEveryRangeEdge)
{
    struct Case {
        const char* text;
        bool ok;
        uint8_t value;
    };
    // The refused characters are the direct ASCII neighbours of the accepted ranges, such as '/'
    // before '0' and ':' after '9'. The last three texts have the wrong length for one byte.
    const Case cases[] = {
        {"00", true, 0x00}, {"90", true, 0x90}, {"A0", true, 0xA0}, {"F0", true, 0xF0}, {"a0", true, 0xA0},
        {"f0", true, 0xF0}, {"0F", true, 0x0F}, {"/0", false, 0}, {":0", false, 0},  {"@0", false, 0},
        {"G0", false, 0},   {"`0", false, 0},   {"g0", false, 0},   {"0G", false, 0}, {"0", false, 0},
        {"000", false, 0},  {"", false, 0},
    };
    for (const Case& c : cases) {
        // The filler 0x55 matches no expected value, so a refused text must also zero the output.
        uint8_t out[1] = {0x55};
        EXPECT_EQ(ParseHexBytes(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out[0], c.value) << c.text;
    }
}

TEST(PacketCipherSettingsTest, ConfigIniSettingsSectionIsTheDocumentedPlace)
{
    testing_support::TempDir dir;
    ASSERT_EQ(SetBaseDir(dir.Path().c_str()), 1);
    unsetenv(kCipherKeyEnv);
    unsetenv(kCipherIvEnv);
    std::string error;
    // The pack password's section does not hold the cipher settings.
    dir.Write("Config.ini", std::string("[FRAMEWORK]\nCipherKey=") + kKeyHex + "\nCipherIV=" + kIvHex + "\n");
    EXPECT_FALSE(LoadPacketCipherSettings(ConfigSettingsSource(), error));
    EXPECT_NE(error.find("VM_CIPHER_KEY / [SETTINGS] CipherKey is not set"), std::string::npos) << error;
    // CRLF line ends and spaces around '=' must be stripped, because a leftover '\r' would make
    // the key 65 characters long and get it refused.
    dir.Write("Config.ini", std::string("[SETTINGS]\r\nCipherKey = ") + kKeyHex + "\r\nCipherIV = " + kIvHex + "\r\n");
    auto settings = LoadPacketCipherSettings(ConfigSettingsSource(), error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->defaultKey[10], 0xAA);
    EXPECT_EQ(settings->iv[0], 0x0F);
    SetBaseDir(nullptr);
}

} // namespace
