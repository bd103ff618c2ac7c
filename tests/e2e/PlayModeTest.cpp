// The table server's play mode against a scripted person on the real
// protocol client: whole hands dealt, claimed, won or drawn and settled;
// moves the server did not offer refused and the offer repeated; a claim
// offer that lapses on the turn clock.
#include <gtest/gtest.h>

#include <numeric>

#include "mahjong/rules/table/MahTableState.h"
#include "tests/e2e/PlayBot.h"
#include "tests/e2e/TranscriptFields.h"
#include "tests/framework/protocol/ProtocolTestSupport.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempDir.h"

namespace {

using namespace e2e_test;
using protocol_test::TableServerProcess;
using protocol_test::WakingClient;

// The framework's answer to the server's leave, without its countdown: the
// client closes the connection.
class LeavingClient : public WakingClient {
public:
    void CloseClient(int seconds) override
    {
        WakingClient::CloseClient(seconds);
        CloseConnection();
    }
};

class PlayModeTest : public ::testing::Test {
protected:
    PlayModeTest() : bot(client) { client.game = &bot; }

    // Plays against the server until it ends; answers its exit status and
    // keeps what it printed.
    int Play(std::vector<std::string> extra, double seconds = 60)
    {
        std::vector<std::string> args = {"--play", "--pace", "0", "--transcript", Transcript(),
                                         "--login-text", "login-text", "--login-value", "16909060"};
        args.insert(args.end(), extra.begin(), extra.end());
        TableServerProcess server(args);
        if (server.Port() <= 0)
            return -1;
        EXPECT_EQ(client.CreateLink(), 1);
        client.Connect(server.Port(), "127.0.0.1");
        const testing_support::Deadline deadline(seconds);
        while (server.Poll() < 0 && !deadline.Passed()) {
            client.WaitForInbound(10);
            client.DispatchQueued();
        }
        printed = server.Lines(200);
        return server.Poll();
    }

    std::string Transcript() const { return dir.Path() + "/transcript.jsonl"; }
    // The transcript lines holding the text.
    std::vector<std::string> TranscriptLines(const std::string& text) const
    {
        return LinesWith(Transcript(), text);
    }
    // The sub-ids of the game-stream records the server sent, in order.
    std::vector<int> ServerRecords() const
    {
        std::vector<int> ids;
        for (const std::string& line : TranscriptLines("\"dir\": \"S>C\", \"cmd\": 11200")) {
            const size_t at = line.find("\"body\": \"") + 9;
            ids.push_back(std::stoi(line.substr(at + 2, 2) + line.substr(at, 2), nullptr, 16));
        }
        return ids;
    }

    testing_support::TempDir dir;
    LeavingClient client;
    PlayBot bot;
    std::vector<std::string> printed;
};

TEST_F(PlayModeTest, HandsArePlayedToTheirEndsAndSettled)
{
    ASSERT_EQ(0, Play({"--seed", "5", "--hands", "4"}));
    EXPECT_TRUE(bot.failures.empty()) << bot.failures.front();
    EXPECT_TRUE(TranscriptLines("refused").empty()) << TranscriptLines("refused").front();
    ASSERT_EQ(4u, bot.ends.size());
    EXPECT_EQ("PLAYED 4 refused 0", printed.back());

    int64_t totals[4] = {};
    for (size_t h = 0; h < bot.ends.size(); ++h) {
        const HandEnd& end = bot.ends[h];
        SCOPED_TRACE("hand " + std::to_string(h + 1));
        EXPECT_TRUE(end.kind == 1 || end.kind == 2 || end.kind == 5) << int(end.kind);
        EXPECT_EQ(0, std::accumulate(std::begin(end.scores), std::end(end.scores), int64_t{0}));
        EXPECT_EQ(4, end.scoreRecords);
        for (int s = 0; s < 4; ++s) {
            totals[s] += end.scores[s];
            EXPECT_EQ(totals[s], end.totals[s]) << "seat " << s;
            EXPECT_EQ(end.scores[s] > 0 ? 1 : 0, end.values[s]);
        }
        // The deal stays with a winning dealer and passes otherwise.
        if (h + 1 < bot.ends.size()) {
            const bool dealerWon = end.kind != 5 && end.seatA == end.dealer;
            EXPECT_EQ(dealerWon ? end.dealer : (end.dealer + 1) % 4, bot.ends[h + 1].dealer);
        }
    }
    // The server judged wins as the client's own rules do, on every offer.
    int wins = 0, claims = 0;
    for (const Offer& offer : bot.offers) {
        if (offer.mask == 0)
            continue;
        Tiles tiles = offer.hand;
        if (!offer.ownTurn)
            tiles.push_back(offer.discard);
        EXPECT_EQ(bot.WinsByClientRules(tiles, offer.melds), (offer.mask & 16) != 0) << offer.mask;
        EXPECT_EQ(offer.ownTurn, (offer.mask & 2) != 0);
        wins += (offer.mask & 16) != 0;
        claims += (offer.mask & (4 | 8 | 32)) != 0;
    }
    EXPECT_GT(claims, 0) << "the seed should offer the person a claim";
    // Each hand: the start, two continues answered, and after the finish the
    // round result, four score records, the framework's game end and the
    // enter buttons, in that order.
    const std::vector<int> ids = ServerRecords();
    // Seating: the user list's columns first (else its rows stay empty),
    // then each player's record, seat and flag.
    ASSERT_GE(ids.size(), 13u);
    EXPECT_EQ((std::vector<int>{3, 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6}), std::vector<int>(ids.begin(), ids.begin() + 13));
    std::vector<int> tail;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != 0x202)
            continue;
        tail.assign(ids.begin() + static_cast<long>(i), ids.begin() + static_cast<long>(std::min(ids.size(), i + 8)));
        EXPECT_EQ((std::vector<int>{0x202, 1026, 1036, 1036, 1036, 1036, 11, 17}), tail);
    }
    EXPECT_EQ(4, std::count(ids.begin(), ids.end(), 0x201));
    // Every wall message lays the whole wall out on the client's ring of
    // positions: its picture holds as many tiles as the message counts.
    const std::vector<std::string> walls = TranscriptLines("\"body\": \"11020600");
    EXPECT_EQ(4u, walls.size());
    for (const std::string& line : walls) {
        const size_t at = line.find("\"body\": \"") + 9 + 8;
        const auto byte = [&](int i) { return static_cast<int16_t>(std::stoi(line.substr(at + 2 * i, 2), nullptr, 16)); };
        MahTableState state;
        state.SetWallLayout("34,34,34,34");
        state.SetWall(TileList(static_cast<size_t>(byte(0)), 0x72));
        state.SetDrawPosition(byte(1));
        state.SetReplacementDrawPosition(byte(2));
        std::vector<TileList> groups;
        state.ParseTileGroups(groups);
        size_t shown = 0;
        for (const TileList& group : groups)
            shown += static_cast<size_t>(std::count(group.begin(), group.end(), 0x72));
        EXPECT_EQ(static_cast<size_t>(byte(0)), shown) << line;
    }
    EXPECT_EQ(8, bot.sentCounts[521]);
    EXPECT_EQ(1u, TranscriptLines("\"cmd\": 11104").size()) << "the server leaves once, after the last hand";
    // The first hand waited for the start request; it and each between
    // hands is answered: the person is ready.
    EXPECT_EQ(4u, TranscriptLines("\"event\": \"start-request\"").size());
    EXPECT_EQ(4, std::count(ids.begin(), ids.end(), 8));
    const auto firstDeal = std::find(ids.begin(), ids.end(), 0x201);
    EXPECT_EQ(1, std::count(ids.begin(), firstDeal, 17)) << "the enter buttons before the first hand";
    EXPECT_EQ(1, std::count(ids.begin(), firstDeal, 8)) << "the first hand dealt before the start request";
}

TEST_F(PlayModeTest, AStartRequestForAnotherPlayerIsRefused)
{
    // nid 43 is the first scripted seat: the request after each hand is
    // refused, not answered, and the next hand follows the pause between
    // hands (the first hand's was the person's own).
    bot.startRequest[4] = 43;
    ASSERT_EQ(0, Play({"--seed", "5", "--hands", "2", "--next-hand-seconds", "1"}));
    const std::vector<std::string> refused = TranscriptLines("\"event\": \"refused\"");
    ASSERT_EQ(2u, refused.size()) << "one after each hand";
    for (const std::string& line : refused)
        EXPECT_NE(std::string::npos, line.find("a start request for another player")) << line;
    EXPECT_EQ(1u, TranscriptLines("\"event\": \"start-request\"").size());
    const std::vector<int> ids = ServerRecords();
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 8));
    EXPECT_EQ(2u, bot.ends.size());
}

TEST_F(PlayModeTest, MovesThatWereNotOfferedAreRefusedAndTheOfferRepeated)
{
    // On its first own turn the person tries, in turn: a tile it does not
    // hold, a pass that was not offered, another seat's discard, a win that
    // was not offered (unless it was), then discards properly.
    int tries = 0;
    uint32_t firstMask = 0;
    bot.SetPolicy([&](const PlayBot& b, const Offer& offer) -> PlayBot::Answer {
        if (!offer.ownTurn || tries >= 4)
            return b.Greedy(offer);
        if (tries == 0)
            firstMask = offer.mask;
        EXPECT_EQ(firstMask, offer.mask) << "the offer is repeated as it was";
        uint8_t missing = 0x11;
        while (std::count(offer.hand.begin(), offer.hand.end(), missing))
            ++missing;
        switch (tries++) {
        case 0: return {539, {PlayBot::kSeat, missing}};
        case 1: return {540, {PlayBot::kSeat}};
        case 2: return {539, {3, offer.hand.front()}};
        default: return (offer.mask & 16) ? b.Greedy(offer) : PlayBot::Answer{541, {PlayBot::kSeat}};
        }
    });
    ASSERT_EQ(0, Play({"--seed", "5", "--hands", "1"}));
    EXPECT_EQ(4, tries);
    const std::vector<std::string> refused = TranscriptLines("\"event\": \"refused\"");
    ASSERT_GE(refused.size(), 3u);
    EXPECT_NE(std::string::npos, refused[0].find("is not in the hand"));
    EXPECT_NE(std::string::npos, refused[1].find("not offered on this turn"));
    EXPECT_NE(std::string::npos, refused[2].find("seat byte"));
    EXPECT_EQ("PLAYED 1 refused " + std::to_string(refused.size()), printed.back());
    ASSERT_EQ(1u, bot.ends.size());
}

TEST_F(PlayModeTest, AClaimOfferLapsesOnTheTurnClock)
{
    // The person never answers a claim; each offer is withdrawn after the
    // clock's one second and play goes on to the hand's end.
    bot.SetPolicy([](const PlayBot& b, const Offer& offer) {
        return offer.ownTurn ? b.Greedy(offer) : PlayBot::Answer{};
    });
    ASSERT_EQ(0, Play({"--seed", "5", "--hands", "1", "--turn-seconds", "1"}));
    const size_t lapsed = TranscriptLines("offer-lapsed").size();
    EXPECT_GT(lapsed, 0u);
    size_t withdrawn = 0;
    for (size_t i = 0; i + 1 < bot.offers.size(); ++i)
        withdrawn += !bot.offers[i].ownTurn && bot.offers[i].mask != 0 && bot.offers[i + 1].mask == 0;
    EXPECT_EQ(lapsed, withdrawn);
    EXPECT_EQ(1u, bot.ends.size());
}

}  // namespace
