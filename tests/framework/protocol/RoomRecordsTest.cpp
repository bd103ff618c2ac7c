/*
 * Builds message bodies byte by byte, runs them through the record readers and compares the
 * outcome and the decoded fields with what was put in; the login record goes the other way, from
 * struct to bytes. The Outcome helper turns a reader's exceptions into a number, so refused and
 * accepted bodies can be checked alike. Most bodies sit on either side of a limit: the longest
 * text and one more, or a whole body and a cut one. Records are reused between reads, so field
 * checks follow a read that gave 0.
 */
#include "framework/protocol/RoomRecords.h"
#include "framework/protocol/UserRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/framework/protocol/ProtocolTestSupport.h"

namespace {

using namespace protocol_test;

// 0 read, 1/2/3 biosexception code, -2 agproexception.
template <class Reader>
int Outcome(const Bytes& body, Reader read)
{
    InputStream in(body.data(), body.size());
    try {
        read(in);
    } catch (const biosexception& e) {
        return e.code;
    } catch (const agproexception&) {
        return -2;
    }
    // Means only that the reader threw nothing; bytes it left unread are not noticed.
    return 0;
}

// The byte 255 marks this form and a low-byte-first length follows: 500 characters start with FF
// F4 01.
Bytes TwoByteForm(const std::string& s)
{
    return Cat({{255}, U16(static_cast<uint16_t>(s.size())), Text(s)});
}

// Titles must stay under 255 characters, as Short keeps just the low byte of the length and 255 is
// the two-byte marker.
Bytes Msg(const std::string& title)
{
    return Cat({{1}, Short(title), Short("message"), U32(5), {1}, U32(6), Short("third"), {1}});
}

TEST(RoomRecordsTest, ChatTextBoundsInBothLengthForms)
{
    struct Case {
        Bytes text;
        int outcome;
    };
    // The limit depends on the form: 245 characters are refused after a one-byte length but
    // accepted after a two-byte one.
    const Case cases[] = {
        {Short(std::string(244, 'a')), 0},  {Short(std::string(245, 'a')), -2},
        {TwoByteForm(std::string(245, 'a')), 0}, {TwoByteForm(std::string(500, 'a')), 0},
        {TwoByteForm(std::string(501, 'a')), -2},
    };
    for (const Case& c : cases) {
        const Bytes body = Cat({{1}, U32(0xFF112233), U32(7), U32(42), c.text});
        ChatRecord chat;
        EXPECT_EQ(Outcome(body, [&](InputStream& in) { ReadChatRecord(in, chat); }), c.outcome) << c.text.size();
        if (c.outcome == 0) {
            EXPECT_EQ(chat.kind, 1);
            EXPECT_EQ(chat.nid, 42u);
            // Takes off the length prefix: 503 bytes in the two-byte form leave 500 characters,
            // 245 in the short form leave 244.
            EXPECT_EQ(std::string(chat.text).size(), c.text.size() - (c.text[0] == 255 ? 3 : 1));
        }
    }
}

TEST(RoomRecordsTest, MessageRecordsAndOptionalTails)
{
    ClientVersionReply reply;
    auto version = [&](const Bytes& body) {
        return Outcome(body, [&](InputStream& in) { ReadClientVersionReply(in, reply); });
    };
    EXPECT_EQ(version(Cat({{0}, U32(9)})), 0);
    // A first byte of 2 calls for a message as 1 does, so the body ends too early; after 0 the
    // same five bytes are enough.
    EXPECT_EQ(version(Cat({{2}, U32(9)})), 1);                                   // no MsgRecord
    EXPECT_EQ(version(Cat({{1}, U32(9), Msg(std::string(100, 't'))})), 0);
    EXPECT_EQ(std::string(reply.message.third), "third");
    EXPECT_EQ(version(Cat({{1}, U32(9), Msg(std::string(101, 't'))})), -2);     // title over 100
    EXPECT_EQ(version(Cat({{1}, U32(9), {1}, TwoByteForm("t")})), -2);           // short fields: one-byte form only

    // The friend reply's ptnumid is read only when all 8 bytes are there.
    const Bytes head = Cat({{0}, U32(7), U32(42), Short("name"), U32(3)});
    FriendReply friendReply;
    for (size_t tail : {size_t{0}, size_t{7}, size_t{8}}) {
        // Seven bytes are one too few for the number, which then stays 0 without failing the read.
        Bytes body = Cat({head, Bytes(tail, 0x11)});
        ASSERT_EQ(Outcome(body, [&](InputStream& in) { ReadFriendReply(in, friendReply); }), 0);
        EXPECT_EQ(friendReply.ptnumid, tail == 8 ? 0x1111111111111111u : 0u) << tail;
        EXPECT_STREQ(friendReply.name, "name");
    }

    KeyRecord key;
    EXPECT_EQ(Outcome(Cat({{32}, Bytes(32, 1)}), [&](InputStream& in) { ReadKeyRecord(in, key); }), 0);
    EXPECT_EQ(key.length, 32);
    // All 33 bytes are supplied, so the 3 comes from the length and not from a short body, which
    // would give 1.
    EXPECT_EQ(Outcome(Cat({{33}, Bytes(33, 1)}), [&](InputStream& in) { ReadKeyRecord(in, key); }), 3);
}

TEST(RoomRecordsTest, LoginIsFortyFourBytesInWireOrder)
{
    LoginRecord login{};
    login.loginValue = 3;
    login.bid = 1;
    login.nid = 2;
    std::memset(login.loginText, 'L', sizeof login.loginText);  // all 32 bytes, no terminator
    uint8_t body[kLoginBodySize + 1];
    OutputStream out(body, kLoginBodySize);
    WriteLoginRecord(out, login);
    // Must hold before the comparison, since body starts uninitialised and all 44 bytes of it are
    // read there.
    ASSERT_EQ(out.Written(), kLoginBodySize);
    EXPECT_EQ(Bytes(body, body + 44), Cat({Bytes(32, 'L'), U32(1), U32(2), U32(3)}));
}

// Message 4: id pair, the required fields up to Seat, then the optional tail.
Bytes RequiredPlayer(const std::string& nickname)
{
    // The counters run from 10 to 14, so a reader one field off shows up: Wins must be 11, the
    // second. Seat is the last two bytes.
    return Cat({U32(7), U32(42), Short(nickname), Short("123456"), {'1'}, U32(2), Bytes(8, 0), Bytes(20, 0),
                U16(3), U32(4), Bytes(32, 0), U32(10), U32(11), U32(12), U32(13), U32(14), U16(1), U16(2)});
}

TEST(RoomRecordsTest, PlayerRecordRequiredPartAndTail)
{
    PlayerRecord record;
    auto read = [&](const Bytes& body) { return Outcome(body, [&](InputStream& in) { ReadPlayerRecord(in, record); }); };

    const Bytes required = RequiredPlayer("nick");
    ASSERT_EQ(read(required), 0);
    EXPECT_EQ(record.nid, 42u);
    EXPECT_STREQ(record.user.Nickname, "nick");
    EXPECT_EQ(static_cast<int>(record.user.Wins), 11);
    EXPECT_EQ(static_cast<int>(record.user.Seat), 2);
    EXPECT_EQ(static_cast<int>(record.user.Client), 0);

    // The missing byte is half of Seat, still a required field, so the read fails where a cut tail
    // would not.
    EXPECT_EQ(read(Bytes(required.begin(), required.end() - 1)), 1);      // one byte short
    EXPECT_EQ(read(RequiredPlayer(std::string(63, 'n'))), 0);
    EXPECT_EQ(read(RequiredPlayer(std::string(64, 'n'))), -2);           // text over capacity

    // A tail cut inside a field leaves that field and the rest 0.
    const Bytes full = Cat({required, U32(5), U32(0x7F000001), Short("127.0.0.1"), U16(9), U32(1), U32(2), U32(3),
                            U32(1), {1}});
    ASSERT_EQ(read(full), 0);
    EXPECT_STREQ(record.user.IpText, "127.0.0.1");
    EXPECT_EQ(static_cast<int>(record.user.Robot), 1);
    EXPECT_EQ(static_cast<int>(record.user.Anonymous), 1);
    // Drops the last byte and two of the four bytes of the U32(1) before it, leaving the 3 of
    // SpareValue whole.
    ASSERT_EQ(read(Bytes(full.begin(), full.end() - 3)), 0);
    EXPECT_EQ(static_cast<int>(record.user.SpareValue), 3);
    // The record still held 1 from the full read, so a 0 here also shows that stale tail values
    // are cleared.
    EXPECT_EQ(static_cast<int>(record.user.Robot), 0);
    // Once its length byte is there the IP text is read, and a cut text drops the record.
    EXPECT_EQ(read(Cat({required, U32(5), U32(1), {1}})), 1);
}

}  // namespace
