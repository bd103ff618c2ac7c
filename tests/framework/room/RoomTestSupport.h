#pragma once
// The room's test bed: the framework shell fixture started with a launch
// block (own id bid 7, nid 42) on a scripted link, players written as
// framework message 4 records, and the requests the framework sent read
// back in the clear.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/room/PlayerInfo.h"
#include "table/client/InputStream.h"
#include "tests/framework/shell/ShellTestSupport.h"

namespace room_test {

using protocol_test::Bytes;

constexpr uint32_t kOwnBid = 7;
constexpr uint32_t kOwnNid = 42;

// The values of one message 4 record that the tests vary.
struct PlayerSpec {
    uint32_t bid = kOwnBid;
    uint32_t nid = kOwnNid;
    std::string nickname = "me";
    std::string ptnumid = "";
    uint8_t sex = '1';
    int32_t memberLevel = 0;
    int64_t score = 0;
    int16_t state = 0;
    int16_t seat = 0;
    bool optionalTail = true;
};

// Framework message 4 as the server writes it.
inline Bytes PlayerRecordBytes(const PlayerSpec& p)
{
    using protocol_test::Cat;
    using protocol_test::Short;
    using protocol_test::U16;
    using protocol_test::U32;
    auto U64 = [](uint64_t v) { return Cat({U32(static_cast<uint32_t>(v)), U32(static_cast<uint32_t>(v >> 32))}); };
    Bytes b = Cat({U32(p.bid), U32(p.nid), Short(p.nickname), Short(p.ptnumid), {p.sex}, U32(p.memberLevel),
                   U64(0), U32(0), U32(0), U32(0), U32(0), U32(0), U16(0), U32(0), U64(0), U64(0),
                   U64(static_cast<uint64_t>(p.score)), U64(0), U32(0), U32(3), U32(2), U32(1), U32(0),
                   U16(static_cast<uint16_t>(p.state)), U16(static_cast<uint16_t>(p.seat))});
    if (p.optionalTail)
        b = Cat({b, U32(0), U32(0x0A0B0C0D), Short("10.11.12.13"), U16(9), U32(0), U32(0), U32(0), U32(0), {0}});
    return b;
}

// One request as the framework sent it.
struct Request {
    uint16_t command;
    Bytes body;  // deciphered
};

class RoomFixture : public shell_test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        WriteLaunch("KEY", shell_test::LaunchBlock("127.0.0.1", "5000"));
        ASSERT_TRUE(Start("vellmora KEY"));
        ASSERT_NE(nullptr, link);
        link->sent.clear();
    }

    void Message(uint16_t subId, const Bytes& data)
    {
        framework->PacketFromServer(subId, data.data(), static_cast<uint16_t>(data.size()));
    }
    void AddPlayer(const PlayerSpec& p) { Message(4, PlayerRecordBytes(p)); }
    void AddSelfAndB()
    {
        AddPlayer(PlayerSpec{});
        PlayerSpec b;
        b.nid = 43;
        b.nickname = "B";
        b.ptnumid = "9001";
        b.seat = 1;
        AddPlayer(b);
    }

    // What was sent since the last call, deciphered.
    std::vector<Request> TakeRequests()
    {
        std::vector<Request> out;
        protocol_test::ServerCipher cipher;
        for (const auto& sent : link->sent)
            out.push_back({sent.command, cipher.Open(sent.body)});
        link->sent.clear();
        return out;
    }
    std::vector<uint16_t> TakeCommands()
    {
        std::vector<uint16_t> out;
        for (const Request& r : TakeRequests())
            out.push_back(r.command);
        return out;
    }
};

} // namespace room_test
