// Formatting into the bounded per-thread buffer.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "ui/controls/FormatStatic.h"

namespace {

TEST(FormatStatic, FormatsTheCallersTexts)
{
    EXPECT_STREQ("pEmotion[7]", FormatStatic("pEmotion[%d]", 7));
    EXPECT_STREQ("BackImage12", FormatStatic("BackImage%d", 12));
    EXPECT_STREQ("时钟01:02:03", FormatStatic("%s%02d:%02d:%02d", "时钟", 1, 2, 3));
    EXPECT_STREQ("", FormatStatic(nullptr));
}

TEST(FormatStatic, EarlierResultCanBeAnArgument)
{
    const char* first = FormatStatic("%s%d", "KW_SEAT_", 2);
    EXPECT_STREQ("[KW_SEAT_2]", FormatStatic("[%s]", first));
}

// Texts of n bytes: ASCII filler, or filler ending in a double-byte character
// that starts at the given byte.
TEST(FormatStatic, CutsLongTextAtTheLastWholeCharacter)
{
    struct Case {
        std::string text;
        std::size_t kept;
    };
    const std::string wide = "中";  // two bytes in GBK
    ASSERT_EQ(2u, wide.size());
    const Case cases[] = {
        {std::string(2047, 'a'), 2047},                        // fits exactly
        {std::string(2048, 'a'), 2047},                        // one byte over
        {std::string(2045, 'a') + wide, 2047},                 // character ends at the limit
        {std::string(2046, 'a') + wide, 2046},                 // character across the limit goes whole
        {std::string(2046, 'a') + wide + "tail", 2046},
        {std::string(5000, 'b'), 2047},
    };
    for (const Case& c : cases) {
        const std::string out = FormatStatic("%s", c.text.c_str());
        EXPECT_EQ(c.kept, out.size()) << c.text.size();
        EXPECT_EQ(c.text.substr(0, c.kept), out);
    }
}

TEST(FormatStatic, EachThreadHasItsOwnBuffer)
{
    const char* mine = FormatStatic("ui %d", 1);
    std::string theirs;
    std::thread other([&] { theirs = FormatStatic("network %d", 2); });
    other.join();
    EXPECT_STREQ("ui 1", mine);
    EXPECT_EQ("network 2", theirs);
}

} // namespace
