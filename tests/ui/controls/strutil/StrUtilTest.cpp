/*
 * Runs the string helpers over small tables of inputs and compares the complete results. Results
 * that come back through a reference start with leftover contents, to show that they are replaced
 * and not added to. Formatting is also checked at its length limit and from several threads at
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ui/controls/StrUtil.h"

namespace {

using Pieces = std::vector<std::string>;

struct SplitCase {
    std::string text;
    std::string delimiter;
    Pieces pieces;
};

TEST(StrUtil, SplitKeepsEmptyPiecesAndMatchesWholeDelimiters)
{
    // The scan goes from left to right and matches the delimiter whole: in "a==>b" the first "="
    // is no match and stays with the "a". A lone delimiter gives two empty pieces, but empty text
    // or an empty delimiter gives none.
    const SplitCase cases[] = {
        {"a,b,", ",", {"a", "b", ""}},
        {",", ",", {"", ""}},
        {"abc", ",", {"abc"}},
        {"17''18", "'", {"17", "", "18"}},
        {"a==>b", "=>", {"a=", "b"}},
        {"k=>v=>", "=>", {"k", "v", ""}},
        {"", ",", {}},
        {"abc", "", {}},
    };
    for (const SplitCase& c : cases) {
        Pieces out = {"stale"};
        StrUtil::Split(c.text, c.delimiter, out);
        EXPECT_EQ(out, c.pieces) << "'" << c.text << "' at '" << c.delimiter << "'";
    }
}

TEST(StrUtil, JoinIsTheInverseOfSplit)
{
    std::string out = "stale";
    StrUtil::Join({}, ",", out);
    EXPECT_EQ(out, "");
    StrUtil::Join({"a"}, ",", out);
    EXPECT_EQ(out, "a");
    StrUtil::Join({"a", "", "b"}, ",", out);
    EXPECT_EQ(out, "a,,b");
    Pieces back;
    StrUtil::Split(out, ",", back);
    EXPECT_EQ(back, (Pieces{"a", "", "b"}));
}

TEST(StrUtil, ToIntReadsALeadingDecimal)
{
    // Reading stops at the first character that is no digit, and no digits at all give 0.
    // 4294967296 is 2 to the 32nd and gives 0, not the largest value.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"12abc", 12}, {"-7", -7}, {"", 0}, {"  +42", 42}, {"x5", 0},
        {"-", 0}, {"2147483647", 2147483647}, {"4294967296", 0}, {"300", 300},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(StrUtil::ToInt(text), value) << text;
        std::int32_t out = 99;
        StrToInt(text, out);
        EXPECT_EQ(out, value) << text;
    }
}

TEST(StrUtil, FormatResultsAreIndependentAndBounded)
{
    const std::string a = StrUtil::Format("%d", -12);
    const std::string b = StrUtil::Format("%d%s%d", 3, "|", 4);
    // Checked only after the second call, so a buffer shared between calls would show here.
    EXPECT_EQ(a, "-12");
    EXPECT_EQ(b, "3|4");
    EXPECT_EQ(StrUtil::Format("%s", ""), "");

    // A long result is cut at a whole character: a GBK double-byte character
    // straddling the limit is dropped entirely.
    std::string text(StrUtil::kFormatLimit - 1, 'x');
    // One byte is left below the limit and the next character needs two.
    text += "\xC4\xE3\xC4\xE3";
    const std::string cut = StrUtil::Format("%s", text.c_str());
    ASSERT_EQ(cut.size(), StrUtil::kFormatLimit - 1);
    EXPECT_EQ(cut, std::string(StrUtil::kFormatLimit - 1, 'x'));

    // Threads never see each other's results.
    std::vector<std::thread> threads;
    // One counter per thread, so no lock is needed; they are read only after the joins.
    std::vector<int> bad(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &bad] {
            for (int i = 0; i < 2000; ++i) {
                if (StrUtil::Format("%d-%d", t, i) != std::to_string(t) + "-" + std::to_string(i))
                    ++bad[static_cast<std::size_t>(t)];
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(bad, std::vector<int>(4, 0));
}

} // namespace
