// The tournament's room commands and panel: the match list's order and row
// keys, the batch start, hints, round information and the round buttons.
#include <string>
#include <vector>

#include "framework/protocol/CommandTable.h"
#include "tests/framework/room/props/MatchSupport.h"

namespace props_test {
namespace {

TEST_F(MatchFixture, ListReadsOwnUserThenRoomPlayersThenTheRestByRank)
{
    // Room players 100 and 200 (table order); the own user ranks 5.
    framework->room.push_back({100, 0, 0, 1});
    framework->room.push_back({200, 0, 0, 2});
    Player(0, 300, "p300", 1);
    Player(0, 200, "p200", 9);
    Player(0, 400, "p400", 1);
    Player(kOwnBid, kOwnNid, "own", 5);
    Player(0, 100, "p100", 7);
    framework->FlushMatchUserList();
    // Equal ranks keep table order (300 before 400).
    EXPECT_EQ((std::vector<std::string>{"30064771114", "100", "200", "300", "400"}), RowKeys());
    EXPECT_EQ("5|own|男|11|12|13|-1|2|3|4|电脑", RowText(0));
    EXPECT_TRUE(framework->FindControl("", "KW_MATCH_RANK")->IsVisible());
    EXPECT_EQ("5", NumberText("KW_MATCH_RANK"));

    // Removing a user that is not listed still rebuilds; removing one drops
    // its row.
    Player(0, 999, "", 0, 0);
    Player(0, 300, "", 0, 0);
    framework->FlushMatchUserList();
    EXPECT_EQ((std::vector<std::string>{"30064771114", "100", "200", "400"}), RowKeys());
}

TEST_F(MatchFixture, APlayerJoiningTheRoomMovesUpAtTheNextRebuild)
{
    Player(0, 300, "p300", 1);
    Player(0, 100, "p100", 7);
    framework->FlushMatchUserList();
    EXPECT_EQ((std::vector<std::string>{"300", "100"}), RowKeys());

    // 100 comes into the room: a room player, listed before the ranks.
    PlayerRecord record{};
    framework->OnPlayerRecord(kOwnNid, kOwnBid, &record, nullptr);
    framework->room.push_back({100, 0, 0, 1});
    framework->OnPlayerRecord(100, 0, &record, nullptr);
    framework->FlushMatchUserList();
    EXPECT_EQ((std::vector<std::string>{"100", "300"}), RowKeys());
}

TEST_F(MatchFixture, IdsSharingTheLowHalfKeepRowsOfTheirOwn)
{
    Player(1, 0x80000001u, "a", 2);
    Player(2, 0x80000001u, "b", 1);
    framework->FlushMatchUserList();
    // The whole 64-bit id is the key (printed signed).
    EXPECT_EQ((std::vector<std::string>{"10737418241", "6442450945"}), RowKeys());
    Player(0xFFFFFFFFu, 0xFFFFFFFFu, "c", 0);
    framework->FlushMatchUserList();
    EXPECT_EQ("-1", RowKeys().front());
    // Client types 0 and 7 read as computers; 1 to 3 have their names.
    const std::pair<uint8_t, const char*> types[] = {{0, "电脑"}, {1, "电视"}, {2, "手机"}, {3, "网页"}, {7, "电脑"}};
    for (const auto& [type, name] : types) {
        Player(5, 5, "t", 50, 1, type);
        framework->FlushMatchUserList();
        EXPECT_EQ(name, Cell(RowKeys().size() - 1, 10)) << int(type);
    }
}

TEST_F(MatchFixture, BatchStartClearsOnlyForPhase0OfThePlayerInfoCommand)
{
    Player(0, 1, "a", 1);
    Player(0, 2, "b", 2);
    framework->FlushMatchUserList();
    for (const Bytes& header : {Cat({U8(1), U16(CMDT_MATCHPLAYERINFO), U16(0)}), Cat({U8(0), U16(11603), U16(0)})}) {
        framework->OnBatchProtocol(header.data(), header.size());
        EXPECT_EQ(2u, RowKeys().size());
        EXPECT_EQ(2u, framework->MatchUsers().Size());
    }
    const Bytes start = Cat({U8(0), U16(CMDT_MATCHPLAYERINFO), U16(0)});
    framework->OnBatchProtocol(start.data(), start.size());
    EXPECT_TRUE(RowKeys().empty());
    EXPECT_EQ(0u, framework->MatchUsers().Size());
}

TEST_F(MatchFixture, PlayerRecordTextsAndBodyAtTheirEdges)
{
    EXPECT_NO_THROW(Player(0, 1, std::string(20, 'n'), 1));
    EXPECT_THROW(Player(0, 2, std::string(21, 'n'), 1), agproexception);
    Bytes cut = PlayerBody(0, 3, "x", 1, 1, 0);
    cut.pop_back();
    EXPECT_THROW(framework->OnPacketMatchPlayerInfo(cut.data(), cut.size()), biosexception);
    EXPECT_EQ(1u, framework->MatchUsers().Size());
}

TEST_F(MatchFixture, PlayerCountSetsTheNumberAndTheMatchId)
{
    const Bytes body = Cat({U32(77), U32(0), U32(123)});
    framework->OnPacketMatchPlayerCount(body.data(), body.size());
    EXPECT_EQ(77u, framework->GetMatchId());
    EXPECT_EQ("123", NumberText("KW_MATCH_PLAYER_COUNT"));
    EXPECT_TRUE(framework->FindControl("", "KW_MATCH_PLAYER_COUNT")->IsVisible());
}

// The player count of another tournament than the last (a new match id)
// opens a new tournament: the panel of the one before (its round, rank,
// counts and list) is cleared; a count of the same tournament, or the first
// count the client sees, clears nothing.
TEST_F(MatchFixture, ANewTournamentsPlayerCountClearsThePanelOfTheLast)
{
    const auto count = [&](uint32_t match, uint32_t players) {
        const Bytes body = Cat({U32(match), U32(0), U32(players)});
        framework->OnPacketMatchPlayerCount(body.data(), body.size());
    };
    const auto shown = [&](const char* keyword) { return framework->FindControl("", keyword)->IsVisible() != 0; };
    const char* const texts[] = {"KW_MATCH_TURN_NAME_TEXT", "KW_MATCH_OUT_NAME_TEXT", "KW_MATCH_OUT_RULE_TEXT",
                                 "KW_MATCH_TURN_COUNT_TEXT", "KW_MATCH_PROM_COUNT", "KW_MATCH_SCORE_COUNT"};
    Player(kOwnBid, kOwnNid, "own", 4);
    count(1, 4);
    Player(0, 300, "p300", 1);
    const Bytes info = Cat({U32(2), U32(2), U32(1), Short("决赛"), U32(0), U8(0), U32(0), Short("决赛排名"),
                            Short("前3名获奖")});
    framework->OnPacketMatchInfo(info.data(), info.size());
    framework->ParseTextCommand("PR=>3");
    framework->ParseTextCommand("UTS=>960");
    framework->FlushMatchUserList();
    const auto expectLastTournament = [&] {
        EXPECT_EQ(2u, RowKeys().size());
        EXPECT_TRUE(list->IsVisible());
        EXPECT_TRUE(shown("KW_MATCH_INFO"));
        EXPECT_TRUE(shown("KW_MATCH_RANK"));
        EXPECT_TRUE(shown("KW_MATCH_TURN_COUNT"));
        for (const char* text : texts)
            EXPECT_NE("", Text(text)) << text;
    };
    {
        SCOPED_TRACE("the first count and the same tournament's again");
        expectLastTournament();
        count(1, 5);
        framework->FlushMatchUserList();
        expectLastTournament();
    }
    // The last tournament's end notices, one gliding and one queued.
    auto* banner = static_cast<uiMovingText*>(framework->FindControl("", "KW_MATCH_MOVING_TEXT"));
    framework->ParseTextCommand("AW=>恭喜own获得第2名！");
    framework->ParseTextCommand("AW=>比赛结束");
    host.RunFrames(1);
    ASSERT_NE(nullptr, banner->GetLatest());
    count(2, 6);
    framework->FlushMatchUserList();
    EXPECT_EQ(2u, framework->GetMatchId());
    EXPECT_EQ(nullptr, banner->GetLatest()) << "the last tournament's notice glides on";
    EXPECT_EQ(0u, banner->GetQueueLength());
    EXPECT_EQ(0, banner->GetChildCount());
    EXPECT_EQ(0u, framework->MatchUsers().Size());
    EXPECT_TRUE(RowKeys().empty());
    EXPECT_FALSE(list->IsVisible()) << "the list of the last tournament stays";
    for (const char* panel : {"KW_MATCH_INFO", "KW_MATCH_RANK", "KW_MATCH_TURN_COUNT", "KW_MATCH_TURN_NAME_TEXT"})
        EXPECT_FALSE(shown(panel)) << panel;
    for (const char* text : texts)
        EXPECT_EQ("", Text(text)) << text;
    // The new tournament's own count is what the panel holds.
    EXPECT_EQ("6", NumberText("KW_MATCH_PLAYER_COUNT"));
    EXPECT_TRUE(shown("KW_MATCH_PLAYER_COUNT"));
    // Its records fill the list afresh.
    Player(0, 500, "p500", 1);
    framework->FlushMatchUserList();
    EXPECT_EQ((std::vector<std::string>{"500"}), RowKeys());
}

TEST_F(MatchFixture, RoundButtonsByTotalAndCurrentRound)
{
    struct Case {
        int32_t total, current;
        const char* checked;  // null: none checked
    };
    const Case cases[] = {
        {1, 1, "JUESAI"}, {1, 5, "JUESAI"}, {2, 1, "FUSAI"},  {2, 2, "JUESAI"}, {2, 3, nullptr}, {2, 0, nullptr},
        {4, 1, "HAIXUAN"}, {4, 2, "FUSAI"}, {4, 3, "FUSAI"}, {4, 4, "JUESAI"}, {3, 3, "JUESAI"}, {0, 1, nullptr},
        {-1, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << "/" << c.current);
        // The buttons are a radio group: checking nothing leaves the last.
        const std::string before = CheckedRoundButton();
        EXPECT_EQ(c.checked != nullptr ? 1 : 0, framework->CheckMatchRoundButton(c.total, c.current));
        EXPECT_EQ(c.checked != nullptr ? c.checked : before, CheckedRoundButton());
    }
}

TEST_F(MatchFixture, MatchInfoSetsTheTextsAndAnnouncesTheEliminationScore)
{
    struct Case {
        uint8_t flag;
        uint32_t score;
        bool announced;
    };
    const Case cases[] = {{1, 120, true}, {1, 0, false}, {2, 120, false}, {0, 120, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.flag) << "/" << c.score);
        framework->chatLines.clear();
        const Bytes body = Cat({U32(4), U32(4), U32(3), Short("决赛"), U32(0), U8(c.flag), U32(c.score),
                                Short("淘汰"), Short("规则")});
        framework->OnPacketMatchInfo(body.data(), body.size());
        EXPECT_EQ(c.announced ? 1u : 0u, framework->chatLines.size());
        if (c.announced && !framework->chatLines.empty()) {
            EXPECT_EQ("本局淘汰分为120！", framework->chatLines[0]);
        }
    }
    EXPECT_TRUE(framework->FindControl("", "KW_MATCH_INFO")->IsVisible());
    EXPECT_EQ("JUESAI", CheckedRoundButton());
    EXPECT_EQ("决赛", Text("KW_MATCH_TURN_NAME_TEXT"));
    EXPECT_EQ("淘汰", Text("KW_MATCH_OUT_NAME_TEXT"));
    EXPECT_EQ("规则", Text("KW_MATCH_OUT_RULE_TEXT"));
    EXPECT_EQ("3", Text("KW_MATCH_TURN_COUNT_TEXT"));
    EXPECT_EQ("3", NumberText("KW_MATCH_TURN_COUNT"));
    EXPECT_TRUE(framework->FindControl("", "KW_MATCH_TURN_NAME_TEXT")->IsVisible());
    // A round name of 200 bytes does not fit its 200-byte array.
    const Bytes tooLong = Cat({U32(1), U32(1), U32(1), Long(std::string(200, 'r')), U32(0), U8(0), U32(0),
                               Short(""), Short("")});
    EXPECT_THROW(framework->OnPacketMatchInfo(tooLong.data(), tooLong.size()), agproexception);
}

TEST_F(MatchFixture, HintsByTypeAndSubCode)
{
    auto* box = MessageBox();
    // Type 3, sub-code 0 with auto-close: the box counts down and stays open
    // past a banner; without auto-close the countdown stops.
    Hint(3, 0, 1, 15, "hint one");
    EXPECT_TRUE(box->IsVisible());
    EXPECT_TRUE(box->IsCountingDown());
    EXPECT_EQ("hint one", Text("KW_MATCH_NORMAL_TEXT"));
    EXPECT_TRUE(framework->FindControl("", "KW_BTN_MATCH_SIGN_UP")->IsVisible());
    Hint(5, 0, 0, 0, "banner");
    EXPECT_TRUE(box->IsVisible());
    EXPECT_EQ((std::vector<std::string>{"banner"}), framework->bannerTexts);
    Hint(3, 0, 0, 15, "hint two");
    EXPECT_FALSE(box->IsCountingDown());
    Hint(5, 0, 0, 0, "banner");
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ((std::vector<std::string>{"hint one", "banner", "hint two", "banner"}), framework->chatLines);

    // Sub-codes 1 and 2 open the diploma and the failure panel, with no
    // chat line; another sub-code only reaches the chat.
    framework->chatLines.clear();
    Hint(3, 1, 0, 0, "NICKNAME=abc;RANK=1");
    EXPECT_TRUE(framework->FindControl("", "KW_MATCH_DIPLOMA")->IsVisible());
    Hint(3, 2, 0, 0, "RANK=9");
    EXPECT_TRUE(framework->FindControl("", "KW_MATCH_FAILURE")->IsVisible());
    EXPECT_EQ("9", Text("KW_MATCH_FAILURE_RANK"));
    EXPECT_TRUE(framework->chatLines.empty());
    Hint(3, 7, 0, 0, "other");
    Hint(9, 0, 0, 0, "plain");
    EXPECT_TRUE(box->IsVisible());
    EXPECT_EQ("plain", Text("KW_MATCH_NORMAL_TEXT"));
    EXPECT_EQ((std::vector<std::string>{"other", "plain"}), framework->chatLines);
}

} // namespace
} // namespace props_test
