/*
 * Checks the byte reader and writer against each other and against byte sequences spelled out by
 * hand. Strings travel as a length prefix of one, three or seven bytes followed by the text, and
 * integers as little-endian unless a stream is built to swap. The helpers turn a thrown exception
 * into its code, so a test can tell a text that breaks its field's rules (agproexception) from a
 * stream that ran out (biosexception).
 */
#include "table/client/InputStream.h"
#include "table/client/OutputStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The code of the exception E that f throws, 0 when it throws none.
template <class E, class F>
int CodeOf(F&& f)
{
    // Catches E alone: an exception of another type leaves the helper and fails the test instead
    // of passing for a code. Zero means nothing was thrown, so the refusals expected below have
    // nonzero codes.
    try {
        f();
    } catch (const E& e) {
        return e.code;
    }
    return 0;
}

template <class F>
int BiosCode(F&& f)
{
    return CodeOf<biosexception>(f);
}

template <class F>
int AgproCode(F&& f)
{
    return CodeOf<agproexception>(f);
}

TEST(ByteStreamTest, StringPrefixFormsAtTheirBoundaries)
{
    struct Case {
        size_t length;
        Bytes prefix;
    };
    // The 16-bit form stops at 65533 because 0xFFFE and 0xFFFF in that place announce a 32-bit
    // length. So 65534 is written as ff, ff ff, then fe ff 00 00, and 70000 (0x11170) ends in 70
    // 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        std::string text(c.length, 'x');
        // A different last character makes a lost or shifted final byte show; back() on an empty
        // string would be undefined.
        if (!text.empty())
            text.back() = 'y';
        Bytes buf(c.length + 8, 0xEE);
        OutputStream out(buf.data(), buf.size());
        out.WriteString(text);
        ASSERT_EQ(out.Written(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Bytes(buf.begin(), buf.begin() + c.prefix.size()), c.prefix) << c.length;

        InputStream in(buf.data(), out.Written());
        // One extra byte for the terminator, prefilled with a nonzero value so that the check for
        // '\0' proves the reader wrote it.
        std::string back(c.length + 1, '\x55');
        EXPECT_EQ(in.ReadBoundedString(back.data(), back.size()), c.length);
        EXPECT_EQ(back.back(), '\0');
        back.pop_back();
        EXPECT_EQ(back, text);
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(ByteStreamTest, ReaderTakesBothEscapesToA32BitLength)
{
    for (uint8_t escape : {0xFE, 0xFF}) {
        const Bytes body = {0xFF, escape, 0xFF, 3, 0, 0, 0, 'a', 'b', 'c'};
        InputStream in(body.data(), body.size());
        EXPECT_EQ(in.ReadLengthPrefix(), 3u);
        // ReadLengthPrefix has moved the first stream on, so the full string read starts over on a
        // new one.
        InputStream again(body.data(), body.size());
        char field[300];
        EXPECT_EQ(again.ReadBoundedString(field, sizeof field), 3u);
        EXPECT_STREQ(field, "abc");
    }
}

TEST(ByteStreamTest, BoundedStringKeepsItsField)
{
    // Capacity 21 takes 20 bytes and refuses 21.
    Bytes ok(1 + 20, 'a'), tooLong(1 + 21, 'a');
    ok[0] = 20;
    tooLong[0] = 21;
    char field[21];
    InputStream in(ok.data(), ok.size());
    EXPECT_EQ(in.ReadBoundedString(field, sizeof field), 20u);
    EXPECT_EQ(field[20], '\0');
    InputStream in2(tooLong.data(), tooLong.size());
    EXPECT_EQ(AgproCode([&] { in2.ReadBoundedString(field, sizeof field); }), 2);

    // Every prefix form fits a short field as long as the text does; the
    // record readers' short-field rule takes the one-byte form alone.
    const Bytes escaped = {0xFF, 0x05, 0x00, 'a', 'b', 'c', 'd', 'e'};
    InputStream in3(escaped.data(), escaped.size());
    EXPECT_EQ(in3.ReadBoundedString(field, sizeof field), 5u);
    EXPECT_STREQ(field, "abcde");
    InputStream in3s(escaped.data(), escaped.size());
    // ff 05 00 is a valid length of 5 and fits 21 bytes, yet the short form refuses it with the
    // same code as a text that is too long.
    EXPECT_EQ(AgproCode([&] { in3s.ReadShortString(field, sizeof field); }), 2);
    InputStream in3ok(ok.data(), ok.size());
    EXPECT_EQ(in3ok.ReadShortString(field, sizeof field), 20u);
    InputStream in3long(tooLong.data(), tooLong.size());
    EXPECT_EQ(AgproCode([&] { in3long.ReadShortString(field, sizeof field); }), 2);

    // No capacity at all is a text too long.
    InputStream in4(ok.data(), ok.size());
    EXPECT_EQ(AgproCode([&] { in4.ReadBoundedString(field, 0); }), 2);

    // A text that ends early, and a missing prefix, are out of data.
    const Bytes cut = {5, 'a', 'b'};
    InputStream in5(cut.data(), cut.size());
    EXPECT_NE(BiosCode([&] { in5.ReadBoundedString(field, sizeof field); }), 0);
    InputStream in6(cut.data(), 0);
    EXPECT_NE(BiosCode([&] { in6.ReadBoundedString(field, sizeof field); }), 0);
    char wide[300];
    const Bytes cutPrefix = {0xFF, 0x03};
    InputStream in7(cutPrefix.data(), cutPrefix.size());
    // The escape needs two more bytes and finds one, so the failure comes from the 16-bit read,
    // which reports 2 where byte reads report 1.
    EXPECT_EQ(BiosCode([&] { in7.ReadBoundedString(wide, sizeof wide); }), 2);
}

TEST(ByteStreamTest, ReadingPastTheEnd)
{
    const Bytes one = {0x42};
    uint8_t two[2];
    {
        InputStream in(one.data(), one.size());
        EXPECT_EQ(BiosCode([&] { in.ReadU16(); }), 2);
    }
    {
        InputStream in(one.data(), one.size());
        EXPECT_EQ(BiosCode([&] { in.ReadBytes(two, 2); }), 1);
        EXPECT_EQ(in.ReadByte(), 0x42);   // a refused read consumes nothing
        EXPECT_EQ(BiosCode([&] { in.ReadByte(); }), 1);
        EXPECT_EQ(BiosCode([&] { in.PeekByte(); }), 1);
        EXPECT_EQ(BiosCode([&] { in.ReadU32(); }), 2);
    }
}

TEST(ByteStreamTest, WritingPastTheEnd)
{
    uint8_t buf[8] = {};
    // A stream whose end equals its begin refuses every write.
    OutputStream none(buf, 0);
    EXPECT_EQ(BiosCode([&] { none.WriteU8(1); }), 2);
    EXPECT_EQ(BiosCode([&] { none.WriteU16(1); }), 2);
    EXPECT_EQ(BiosCode([&] { none.WriteU32(1); }), 2);
    EXPECT_EQ(BiosCode([&] { none.WriteU64(1); }), 2);
    EXPECT_EQ(BiosCode([&] { none.WriteBytes("a", 1); }), 2);
    // Even an empty string needs one byte, its zero length.
    EXPECT_EQ(BiosCode([&] { none.WriteString(""); }), 2);
    EXPECT_EQ(none.Written(), 0u);

    // Writes that do not fit leave what came before.
    OutputStream out(buf, 5);
    out.WriteU16(0x0102);
    // Two of five bytes are used, so three remain and the four-byte integer is refused whole.
    EXPECT_EQ(BiosCode([&] { out.WriteU32(7); }), 2);
    EXPECT_EQ(out.Written(), 2u);
    EXPECT_EQ(BiosCode([&] { out.WriteString("abc"); }), 2);
    EXPECT_EQ(out.Written(), 3u);   // the prefix went out, the text did not fit
}

TEST(ByteStreamTest, IntegersAreLittleEndianUnlessSwapped)
{
    uint8_t buf[14];
    OutputStream plain(buf, 7);
    plain.WriteU8(0x01);
    plain.WriteU16(0x0203);
    plain.WriteU32(0x04050607);
    EXPECT_EQ(Bytes(buf, buf + 7), (Bytes{0x01, 0x03, 0x02, 0x07, 0x06, 0x05, 0x04}));

    // The third argument swaps the byte order, so 0x0203 goes out as 02 03 and not 03 02; a reader
    // needs the same flag to get the value back.
    OutputStream swapped(buf + 7, 7, true);
    swapped.WriteU8(0x01);
    swapped.WriteU16(0x0203);
    swapped.WriteU32(0x04050607);
    EXPECT_EQ(Bytes(buf + 7, buf + 14), (Bytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07}));

    InputStream a(buf, 7), b(buf + 7, 7, true);
    EXPECT_EQ(a.ReadByte(), 0x01);
    EXPECT_EQ(a.ReadU16(), 0x0203);
    EXPECT_EQ(a.ReadU32(), 0x04050607u);
    EXPECT_EQ(b.ReadByte(), 0x01);
    EXPECT_EQ(b.ReadU16(), 0x0203);
    EXPECT_EQ(b.ReadU32(), 0x04050607u);
}

} // namespace
