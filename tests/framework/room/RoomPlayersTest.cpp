// The player table through framework messages 4 to 9: the own player
// first, lookups, the requests messages 6 and 8 send, and leaving.
#include "tests/framework/room/RoomTestSupport.h"

namespace room_test {
namespace {

using protocol_test::Cat;
using protocol_test::U32;

// Feeds server messages to the room's player table and reads the outcome from the table's lookups,
// the requests sent out, the calls the game records and the log. The own player's record has to be
// added first, since records of others are ignored until it is there. A player is identified by
// nid and bid together, so a record with a listed pair changes that entry and one with a new pair
// adds another. The requests, the recorded calls and the log pile up during a test, so steps that
// check them exactly first take or clear what the setup left.
class Players : public RoomFixture {};

TEST_F(Players, TheOwnRecordComesFirstThenOthersJoin)
{
    PlayerSpec b;
    b.nid = 43;
    b.nickname = "B";
    b.seat = 1;
    AddPlayer(b);  // before the own record: ignored
    EXPECT_EQ(0u, framework->Players().Size());
    PlayerInfo* self = nullptr;
    EXPECT_EQ(0, framework->GetSelf(&self));
    EXPECT_EQ(nullptr, self);

    AddPlayer(PlayerSpec{});
    AddPlayer(b);
    EXPECT_EQ(2u, framework->Players().Size());
    ASSERT_EQ(1, framework->GetSelf(&self));
    EXPECT_STREQ("me", self->GetNickname());
    EXPECT_EQ(6, self->GetGamesPlayed());
    EXPECT_EQ(1, self->IsMale());
    EXPECT_EQ(0, self->IsFemale());
    EXPECT_STREQ("10.11.12.13", self->GetIpText());
    PlayerInfo* seated = nullptr;
    ASSERT_EQ(1, framework->GetPlayerBySeat(1, &seated));
    EXPECT_STREQ("B", seated->GetNickname());
    uint32_t nid = 0, bid = 0;
    // The qualified call selects uiGameFramework's own version, even if the class of the framework
    // object overrides or hides that name.
    EXPECT_EQ(1, framework->uiGameFramework::GetPlayerIdBySeat(1, &nid, &bid));
    EXPECT_EQ(43u, nid);
    EXPECT_EQ(7u, bid);
    // The list covers the whole test, so the single entry for 43/7 shows that B's early, ignored
    // record was not announced to the game either.
    EXPECT_EQ((std::vector<std::string>{"enter 42/7", "enter 43/7"}), game->roomCalls);
}

TEST_F(Players, TheRoomKeeps4096PlayersAndSaysOnceWhenAServerSendsMore)
{
    const std::string full = "the room already lists 4096 players, the most it keeps";
    // Counts the notice over the whole log by searching on from one past each hit. The log is not
    // cleared in this test, so the counts add up from step to step.
    auto count = [&] {
        const std::string text = log.Text();
        size_t n = 0;
        for (size_t at = text.find(full); at != std::string::npos; at = text.find(full, at + 1))
            ++n;
        return n;
    };
    // Joining with a nid already listed changes that player, as the later call with score 77 does;
    // a new nid asks for a new place.
    auto join = [&](uint32_t nid, int64_t score = 0) {
        PlayerSpec p;
        p.nid = nid;
        p.nickname = "p";
        p.seat = -1;
        p.score = score;
        AddPlayer(p);
    };
    AddPlayer(PlayerSpec{});
    // Nids 1000 to 5093 give 4094 newcomers; with the own player that makes 4095, one below the
    // bound. The later nids from 9000 up lie outside this range and so count as new.
    for (uint32_t nid = 1000; nid < 1000 + 4094; ++nid)
        join(nid);
    EXPECT_EQ(4095u, framework->Players().Size());
    EXPECT_EQ(0u, count());
    join(9000);  // the last one kept
    EXPECT_EQ(4096u, framework->Players().Size());
    EXPECT_EQ(0u, count());
    join(9001);  // the first one left out, said once
    join(9002);
    EXPECT_EQ(4096u, framework->Players().Size());
    EXPECT_EQ(nullptr, framework->Players().Find(9001, kOwnBid));
    EXPECT_EQ(1u, count());
    EXPECT_TRUE(log.Has("player 9001/7 and any further newcomer are left out"));
    // Players already listed still change.
    join(1000, 77);
    ASSERT_NE(nullptr, framework->Players().Find(1000, kOwnBid));
    EXPECT_EQ(77, framework->Players().Find(1000, kOwnBid)->GetScore());
    // One leaves: the next newcomer is kept, and the bound is said again
    // when it is reached again.
    Message(7, Cat({U32(kOwnBid), U32(1001), protocol_test::Short("")}));
    join(9001);
    EXPECT_NE(nullptr, framework->Players().Find(9001, kOwnBid));
    // The departure of 1001 brought the table down to 4095 and 9001 filled it again, so 9003 is
    // the newcomer refused this time.
    join(9003);
    EXPECT_EQ(4096u, framework->Players().Size());
    // The first notice is still in the log, so 2 means exactly one more was written.
    EXPECT_EQ(2u, count());
}

TEST_F(Players, ARecordEndingAtTheSeatAndStatusesKeepWhatTheyDoNotCarry)
{
    PlayerSpec self;
    self.optionalTail = false;
    self.seat = 3;
    AddPlayer(self);
    PlayerInfo* p = framework->FindPlayerById(kOwnNid, kOwnBid);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(3, p->GetSeat());
    EXPECT_EQ(0, p->GetIpValue());
    EXPECT_STREQ("", p->GetIpText());
    EXPECT_EQ(0, p->GetNetSpeed());

    Message(5, Cat({U32(kOwnBid), U32(kOwnNid), {2}}));
    // A status carries the pair and one byte. The second replaces the state 2 set by the first,
    // while seat and nickname must survive both.
    Message(5, Cat({U32(kOwnBid), U32(kOwnNid), {4}}));
    EXPECT_EQ(4, p->GetGameState());
    EXPECT_EQ(3, p->GetSeat());
    EXPECT_STREQ("me", p->GetNickname());
    // A record cut inside the required part is dropped.
    Bytes cut = PlayerRecordBytes(PlayerSpec{});
    cut.resize(106);  // one byte short of the seat
    // With the log emptied, the dropped message found below can only come from the cut record.
    log.Clear();
    Message(4, cut);
    EXPECT_TRUE(log.Has("framework message 4 dropped"));
}

TEST_F(Players, SeatLookupSkipsPlayersAwayFromTheTable)
{
    AddPlayer(PlayerSpec{});
    PlayerSpec away;
    away.nid = 50;
    away.seat = 2;
    away.state = 5;
    AddPlayer(away);
    PlayerInfo* found = nullptr;
    EXPECT_EQ(0, framework->GetPlayerBySeat(2, &found));
    EXPECT_EQ(nullptr, found);
    // The copy keeps nid 50 and seat 2, but its bid of 8 makes it a second player. The lookup must
    // pass over 50/7, which is away in state 5, and go on to 50/8 instead of stopping at the first
    // holder of the seat.
    PlayerSpec seated = away;
    seated.bid = 8;  // later in table order
    seated.state = 0;
    AddPlayer(seated);
    ASSERT_EQ(1, framework->GetPlayerBySeat(2, &found));
    EXPECT_EQ(8u, found->GetBid());
    // Without a match from the game the first player in table order.
    ASSERT_EQ(1, framework->FindPlayer(0, 0, 0, &found));
    EXPECT_EQ(kOwnNid, found->GetNid());
}

TEST_F(Players, Message6AsksForTheStateFaceAndProps)
{
    AddSelfAndB();
    TakeRequests();
    Message(6, Cat({U32(kOwnBid), U32(43), {1}}));
    const std::vector<Request> sent = TakeRequests();
    std::vector<uint16_t> commands;
    for (const Request& r : sent)
        commands.push_back(r.command);
    // The order counts as well, because the bodies below are picked by index: sent[2] is command
    // 11263, sent[3] is 11258 and sent[4] is 11050.
    EXPECT_EQ((std::vector<uint16_t>{11267, 11265, 11263, 11258, 11050}), commands);
    ASSERT_EQ(5u, sent.size());
    // The friend query: bid, nid, nickname, operation 7, ptnumid.
    InputStream friendOp(sent[2].body.data(), sent[2].body.size());
    // Each read moves the stream on, so these checks must stay in the order of the fields.
    EXPECT_EQ(kOwnBid, friendOp.ReadU32());
    EXPECT_EQ(43u, friendOp.ReadU32());
    char name[64] = {};
    friendOp.ReadShortString(name, sizeof name);
    EXPECT_STREQ("B", name);
    EXPECT_EQ(7u, friendOp.ReadU32());
    EXPECT_EQ(9001u, friendOp.ReadU64());
    // Three 32-bit numbers, low byte first: bid 7, nid 43 and 4.
    EXPECT_EQ((Bytes{7, 0, 0, 0, 43, 0, 0, 0, 4, 0, 0, 0}), sent[3].body);
    EXPECT_EQ((Bytes{0, 0, 0, 0}), sent[4].body);
    EXPECT_TRUE(log.Has("【好友提示】FriendOpMsg[name = B][ op = 7]!"));

    // Message 8 asks for the first three; unknown players get nothing.
    Message(8, Cat({U32(kOwnBid), U32(43), U32(0)}));
    EXPECT_EQ((std::vector<uint16_t>{11267, 11265, 11263}), TakeCommands());
    Message(6, Cat({U32(kOwnBid), U32(99), {1}}));
    Message(8, Cat({U32(kOwnBid), U32(99), U32(0)}));
    EXPECT_TRUE(TakeCommands().empty());
    // The game is still told of the pair 99/7, although no request goes out for it.
    EXPECT_EQ("flag 99/7", game->roomCalls.back());
}

TEST_F(Players, TheOwnPlayerLeavingEmptiesTheTable)
{
    AddSelfAndB();
    game->roomCalls.clear();
    // Another player leaves alone.
    PlayerSpec c;
    c.nid = 60;
    AddPlayer(c);
    Message(7, Cat({U32(kOwnBid), U32(60), protocol_test::Short("bye")}));
    EXPECT_EQ(nullptr, framework->FindPlayerById(60, kOwnBid));
    // Removes the calls caused by player 60, so that the list below holds just those of the own
    // player's departure.
    game->roomCalls.clear();
    Message(7, Cat({U32(kOwnBid), U32(kOwnNid), protocol_test::Short("")}));
    EXPECT_EQ(0u, framework->Players().Size());
    // B gets a leave call too, after the own player's, although the server named only 42/7.
    EXPECT_EQ((std::vector<std::string>{"leave 42/7", "leave 43/7"}), game->roomCalls);
}

TEST_F(Players, FrameworkMessagesOnTheGameStream)
{
    AddSelfAndB();
    TakeRequests();
    // Player 99 is not in the table, so the call returns 0 and sends nothing.
    EXPECT_EQ(0, framework->SendFrameworkMessage12(kOwnNid, kOwnBid, 99, kOwnBid, 1, 2));
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_NE(0, framework->SendFrameworkMessage12(kOwnNid, kOwnBid, 43, kOwnBid, 1, 2));
    framework->RequestStart();
    const std::vector<Request> sent = TakeRequests();
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(11201, sent[0].command);
    // Sub-id 12, 24 bytes: B's pair, then A's, then the values.
    EXPECT_EQ(Cat({{12, 0, 24, 0}, U32(kOwnBid), U32(43), U32(kOwnBid), U32(kOwnNid), U32(1), U32(2)}),
              Bytes(sent[0].body.begin(), sent[0].body.begin() + 28));
    // The start request has the same layout: sub-id 8 and length 12 in two bytes each, then three
    // 32-bit numbers. The 4 bytes of header and 12 of content make the 16 compared.
    EXPECT_EQ(Cat({{8, 0, 12, 0}, U32(kOwnBid), U32(kOwnNid), U32(0)}),
              Bytes(sent[1].body.begin(), sent[1].body.begin() + 16));
}

} // namespace
} // namespace room_test
