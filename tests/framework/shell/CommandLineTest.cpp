// The command-line splitter and the launch block's text and port fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/CommandLine.h"
#include "framework/LaunchData.h"

namespace {

using Words = std::vector<std::string>;

struct SplitCase {
    const char* line;
    Words words;
};

TEST(SplitCommandLine, QuotesTildesAndSpaces)
{
    const SplitCase cases[] = {
        {nullptr, {}},
        {"", {}},
        {"   ", {}},
        {"prog KEY", {"prog", "KEY"}},
        {"prog  KEY   REPLAYMODE ", {"prog", "KEY", "REPLAYMODE"}},
        // A quoted key keeps its space and loses its quotes.
        {"prog \"my key\"", {"prog", "my key"}},
        {"prog a\"b c\"d", {"prog", "ab cd"}},
        // Inside quotes a tilde escapes a double quote or a tilde.
        {"prog \"a~\"b\"", {"prog", "a\"b"}},
        {"prog \"a~~b\"", {"prog", "a~b"}},
        // Outside quotes a tilde is an ordinary character.
        {"prog a~b ~\"c\"", {"prog", "a~b", "~c"}},
        // An escaped quote or tilde returns to quoting; a tilde before any
        // other character leaves the scanner escaped, where a space splits.
        {"prog \"x~\" y\"", {"prog", "x\" y"}},
        {"prog \"x~~ y z\"", {"prog", "x~ y z"}},
        {"prog \"a~b c\"", {"prog", "ab", "c\""}},
        // An unterminated quote runs to the end.
        {"prog \"open key", {"prog", "open key"}},
        {"\"\"", {}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(c.words, SplitCommandLine(c.line)) << (c.line ? c.line : "(null)");
}

TEST(LaunchPort, WholeDecimalInRange)
{
    const std::pair<const char*, int> cases[] = {
        {"1", 1},       {"80", 80},     {"65535", 65535}, {"0", 0},  {"65536", 0},    {"", 0},
        {"80x", 0},     {" 80", 0},     {"+80", 0},       {"-1", 0}, {"000080", 0},   {"99999", 0},
        {"00080", 80},
    };
    for (const auto& [text, port] : cases)
        EXPECT_EQ(port, ParseLaunchPort(text)) << text;
}

TEST(LaunchBlock, FieldsWithoutTerminatorStayInside)
{
    DynamicData data;
    // A host that fills its 32 bytes, followed at once by the port field.
    std::memset(data.bytes + DynamicData::kHostOffset, 'h', 32);
    std::memcpy(data.bytes + DynamicData::kPortOffset, "4000", 4);
    EXPECT_EQ(std::string(32, 'h'), data.Host());
    EXPECT_EQ("4000", data.PortText());
    EXPECT_TRUE(HasServerEndpoint(data));
    // A port field without a terminator is taken whole and refused.
    std::memset(data.bytes + DynamicData::kPortOffset, '1', 32);
    EXPECT_EQ(std::string(32, '1'), data.PortText());
    EXPECT_FALSE(HasServerEndpoint(data));
    DynamicData empty;
    std::memcpy(empty.bytes + DynamicData::kPortOffset, "4000", 4);
    EXPECT_FALSE(HasServerEndpoint(empty));
}

} // namespace
