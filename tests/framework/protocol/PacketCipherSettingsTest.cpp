#include "framework/protocol/PacketCipherSettings.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class MapSettings : public SettingsSource {
public:
    std::map<std::pair<std::string, std::string>, std::string> values;
    std::optional<std::string> GetSetting(std::string_view section, std::string_view key) const override
    {
        auto it = values.find({std::string(section), std::string(key)});
        if (it == values.end())
            return std::nullopt;
        return it->second;
    }
};

const char* const kKeyHex = "00112233445566778899AABBCCDDEEFF00112233445566778899aabbccddeeff";
const char* const kIvHex = "0f0e0d0c0b0a09080706050403020100";

TEST(PacketCipherSettingsTest, LoadsKeyAndIvFromHex)
{
    MapSettings source;
    source.values[{"FRAMEWORK", "CipherKey"}] = kKeyHex;
    source.values[{"FRAMEWORK", "CipherIV"}] = kIvHex;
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
            source.values[{"FRAMEWORK", "CipherKey"}] = c.key;
        if (c.iv)
            source.values[{"FRAMEWORK", "CipherIV"}] = c.iv;
        std::string error;
        EXPECT_FALSE(LoadPacketCipherSettings(source, error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_EQ(error.find("0f0e0d"), std::string::npos) << error;
        EXPECT_EQ(error.find("001122"), std::string::npos) << error;
    }
}

} // namespace
