// The automation channel's request lines read without a window: each verb's
// parts, and the reason the channel gives for a line it refuses, at the
// edges of keywords, tile codes and picture names.
#include <gtest/gtest.h>

#include <string>

#include "framework/automation/AutomationRequest.h"

namespace {

using automation::ParseRequest;
using automation::Request;
using automation::Verb;

// One Request is reused for every line, so the test also shows that a parse leaves nothing behind
// from the one before.
TEST(AutomationRequest, ReadsEachVerbsParts)
{
    Request r;
    std::string why;
    ASSERT_TRUE(ParseRequest("click KW_PLAYER_MAH_1 tile 0x29", &r, &why));
    EXPECT_EQ(Verb::kClick, r.verb);
    EXPECT_EQ("KW_PLAYER_MAH_1", r.keyword);
    EXPECT_EQ(0x29, r.tile);
    ASSERT_TRUE(ParseRequest("point KW_COMB_LIST tile 0x26", &r, &why));
    EXPECT_EQ(Verb::kPoint, r.verb);
    EXPECT_EQ("KW_COMB_LIST", r.keyword);
    EXPECT_EQ(0x26, r.tile);
    // Leading spaces, repeated spaces and a trailing CR are all skipped for this verb.
    ASSERT_TRUE(ParseRequest("  rect   KW_ACT_BTN_HU\r", &r, &why));
    EXPECT_EQ(Verb::kRect, r.verb);
    EXPECT_EQ("KW_ACT_BTN_HU", r.keyword);
    // The previous line set the tile to 0x26, so 0 here means that it was reset; 0 stands for no
    // tile, which is why 0x00 is refused as a code.
    EXPECT_EQ(0, r.tile);
    ASSERT_TRUE(ParseRequest("dump A B_1", &r, &why));
    EXPECT_EQ(Verb::kDump, r.verb);
    EXPECT_EQ((std::vector<std::string>{"A", "B_1"}), r.keywords);
    ASSERT_TRUE(ParseRequest("dump", &r, &why));
    // The earlier dump left two keywords in the list, and a bare dump has to empty it.
    EXPECT_TRUE(r.keywords.empty());
    ASSERT_TRUE(ParseRequest("shot /tmp/x.png", &r, &why));
    EXPECT_EQ(Verb::kShot, r.verb);
    EXPECT_EQ("/tmp/x.png", r.file);
    ASSERT_TRUE(ParseRequest("close", &r, &why));
    EXPECT_EQ(Verb::kClose, r.verb);
    ASSERT_TRUE(ParseRequest("away", &r, &why));
    EXPECT_EQ(Verb::kAway, r.verb);
    // Only the single space after the verb separates it from the text. The second space is part of
    // what is typed, while the trailing CR is taken off.
    ASSERT_TRUE(ParseRequest("type  你好 a<b>\r", &r, &why));
    EXPECT_EQ(Verb::kType, r.verb);
    EXPECT_EQ(" 你好 a<b>", r.text);
}

// Pairs of cases sit on both sides of a limit: keywords of 63 and 64 characters, tile codes 0x01
// to 0x7f with 0x00 and 0x80 outside, and texts of 512 and 513 bytes. The very long hexadecimal
// number must be refused and not wrap into the range.
TEST(AutomationRequest, RefusesWithTheChannelsReason)
{
    const std::string k63(63, 'K');
    const std::string k64(64, 'K');
    struct Case {
        std::string line;
        std::string why;  // empty: taken
    };
    // Verbs are matched with their case. A bare "type" is an unknown request, whereas "type " with
    // the space is recognised and refused for its empty text. ".png" alone is refused because a
    // picture needs a name before the ending.
    const Case cases[] = {
        {"", "an empty request"},
        {" \t ", "an empty request"},
        {"jump KW_X", "unknown request jump"},
        {"CLICK KW_X", "unknown request CLICK"},
        {"click", "expected KEYWORD [tile 0xNN]"},
        {"click A tile", "expected KEYWORD [tile 0xNN]"},
        {"click A tile 0x11 more", "expected KEYWORD [tile 0xNN]"},
        {"click ../etc", "not a keyword: ../etc"},
        {"click " + k63, ""},
        {"click " + k64, "not a keyword: " + k64},
        {"click A tile 0x01", ""},
        {"click A tile 0x00", "expected tile 0xNN with a tile code of 0x01 to 0x7f"},
        {"click A tile 0x7f", ""},
        {"click A tile 0x80", "expected tile 0xNN with a tile code of 0x01 to 0x7f"},
        {"click A tile 0x", "expected tile 0xNN with a tile code of 0x01 to 0x7f"},
        {"click A tile 11", "expected tile 0xNN with a tile code of 0x01 to 0x7f"},
        {"click A tile 0x1g", "expected tile 0xNN with a tile code of 0x01 to 0x7f"},
        {"click A tile 0xffffffffffffffffffff", "expected tile 0xNN with a tile code of 0x01 to 0x7f"},
        {"click A face 0x11", "expected tile 0xNN with a tile code of 0x01 to 0x7f"},
        {"point", "expected KEYWORD [tile 0xNN]"},
        {"point A tile 0x80", "expected tile 0xNN with a tile code of 0x01 to 0x7f"},
        {"dump A ../b", "not a keyword: ../b"},
        {"dump A " + k64, "not a keyword: " + k64},
        {"shot", "expected shot FILE.png"},
        {"shot x.png", ""},
        {"shot .png", "expected shot FILE.png"},
        {"shot picture.bmp", "expected shot FILE.png"},
        {"shot a.png b.png", "expected shot FILE.png"},
        {"close now", "expected close alone"},
        {"away KW_X", "expected away alone"},
        {"type", "unknown request type"},
        {"type ", "expected type TEXT of 1 to 512 bytes"},
        {"type " + std::string(512, 'x'), ""},
        {"type " + std::string(513, 'x'), "expected type TEXT of 1 to 512 bytes"},
        {"type a\tb", "type takes no control characters"},
    };
    for (const Case& c : cases) {
        Request r;
        std::string why;
        EXPECT_EQ(c.why.empty(), ParseRequest(c.line, &r, &why)) << c.line;
        // The reason is compared only for refused lines; for accepted ones both sides are empty
        // and whatever the parser left in it is ignored.
        EXPECT_EQ(c.why, c.why.empty() ? std::string() : why) << c.line;
    }
}

}  // namespace
