// Emotion codes: what becomes a picture, the size limit (never inside a
// double-byte character), the codes the picker inserts and the input's
// escaping.
#include <gtest/gtest.h>

#include <string>

#include "framework/room/EmotionCodes.h"

namespace {

std::string Tag(const std::string& folder, const char* digits)
{
    return "<img src='" + folder + "\\" + digits + ".gif' width=20 height=20 />";
}

std::string Convert(const char* text, const std::string& folder = "E")
{
    std::string out;
    ConvertEmotionCodes(out, text, folder);
    return out;
}

TEST(EmotionCodes, WhatBecomesAPicture)
{
    struct Case {
        const char* text;
        std::string converted;
    };
    const Case cases[] = {
        {"/12e/34e", Tag("E", "12") + Tag("E", "34")},
        {"hi /05e", "hi " + Tag("E", "05")},
        {"x/1e", "x/1e"},
        {"/123e", "/123e"},
        {"/ab e", "/ab e"},
        {"/12", "/12"},     // cut at the end of the text
        {"/12E", "/12E"},
        {"//00e", "/" + Tag("E", "00")},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.converted, Convert(c.text)) << c.text;
}

TEST(EmotionCodes, TheLimitDropsTheRestAndNeverSplitsACharacter)
{
    const std::string folder(100, 'f');
    const size_t tag = Tag(folder, "00").size();
    // Ten codes: only the tags that fit in the limit.
    std::string codes;
    for (int i = 0; i < 10; ++i)
        codes += "/0" + std::to_string(i) + "e";
    const std::string out = Convert(codes.c_str(), folder);
    EXPECT_EQ(kEmotionLineLimit / tag * tag, out.size());
    EXPECT_LE(out.size(), kEmotionLineLimit);

    // Plain text: the last byte that fits passes, the next does not.
    const std::string full(kEmotionLineLimit, 'a');
    EXPECT_EQ(full, Convert((full + "bcd").c_str()));
    // A GBK pair that would straddle the limit is dropped whole.
    const std::string gbk = std::string(kEmotionLineLimit - 1, 'a') + "\xC4\xE3" + "z";
    EXPECT_EQ(std::string(kEmotionLineLimit - 1, 'a'), Convert(gbk.c_str()));
    const std::string fits = std::string(kEmotionLineLimit - 2, 'a') + "\xC4\xE3" + "z";
    EXPECT_EQ(std::string(kEmotionLineLimit - 2, 'a') + "\xC4\xE3", Convert(fits.c_str()));
    // A tag that would pass the limit ends the text even if later text fits.
    const std::string tail = std::string(kEmotionLineLimit - 5, 'a') + "/01eb";
    EXPECT_EQ(std::string(kEmotionLineLimit - 5, 'a'), Convert(tail.c_str()));
}

TEST(EmotionCodes, PickerCodesAndEscaping)
{
    EXPECT_EQ("/05e", EmotionCode(5));
    EXPECT_EQ("/09e", EmotionCode(9));
    EXPECT_EQ("/10e", EmotionCode(10));
    EXPECT_EQ("/12e", EmotionCode(12));
    EXPECT_EQ("/123e", EmotionCode(123));
    EXPECT_EQ("a&lt;b&gt;", EscapeChatInput("a<b>"));
    EXPECT_EQ("&amp; & x", EscapeChatInput("&amp; & x"));
    EXPECT_EQ("", EscapeChatInput(nullptr));
}

} // namespace
