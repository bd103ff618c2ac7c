#include "framework/protocol/FrameworkClient.h"
#include "framework/protocol/SystemText.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/framework/protocol/ProtocolTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace protocol_test;

class FrameworkClientTest : public ::testing::Test {
protected:
    FrameworkClientTest()
    {
        ProtocolClientOptions options;
        options.createLink = [this](platform::NetLinkSink*) { return link = new ScriptedLink; };
        client = std::make_unique<RecordingClient>(std::move(options));
        client->CreateLink();
    }

    void Stream(uint16_t subId, const Bytes& data)
    {
        client->PacketFromServer(subId, data.data(), static_cast<uint16_t>(data.size()));
    }

    ScriptedLink* link = nullptr;
    std::unique_ptr<RecordingClient> client;
    RecordingGame game;
    testing_support::LogCapture log;
};

TEST_F(FrameworkClientTest, TextCommandKeysAndPieces)
{
    struct Case {
        const char* text;
        std::vector<std::string> printed;
    };
    const Case cases[] = {
        {"CO=>hello", {"hello"}}, {"CO=>a=>b", {"a"}}, {"CO", {}},   {"CO=>", {""}},
        {"co=>lower", {}},        {"XYZ=>y", {}},      {"", {}},     {"=>CO", {}},
    };
    client->game = &game;
    for (const Case& c : cases) {
        client->systemLines.clear();
        Stream(0, Text(c.text));
        EXPECT_EQ(client->systemLines, c.printed) << c.text;
    }
    EXPECT_EQ(client->systemColours.back(), 0xFF00FF00u);  // the game's colour
    EXPECT_EQ(game.texts.size(), std::size(cases));         // offered whole to the game first

    game.consumeTexts = true;
    client->systemLines.clear();
    Stream(0, Text("CO=>taken"));
    EXPECT_TRUE(client->systemLines.empty());
}

TEST_F(FrameworkClientTest, TextCommandRecordsAreReadWithinTheirSize)
{
    // A full record without a zero byte: exactly 3072 bytes, never one more.
    Bytes data = Text("CO=>");
    data.resize(kMaxGameStreamData, 'Z');
    Stream(0, data);
    ASSERT_EQ(client->systemLines.size(), 1u);
    EXPECT_EQ(client->systemLines[0], std::string(kMaxGameStreamData - 4, 'Z').substr(0, kMaxSystemLine));
    // The text ends at its first zero.
    client->systemLines.clear();
    Stream(0, Cat({Text("CO=>cut"), {0}, Text("=>more")}));
    EXPECT_EQ(client->systemLines, (std::vector<std::string>{"cut"}));
}

TEST_F(FrameworkClientTest, GameMessagesGoToTheGameOrTheLog)
{
    Stream(0x201, {1, 2, 3});
    EXPECT_TRUE(log.Has("PacketFromServer => ID:513, SIZE:3"));
    client->game = &game;
    Stream(0x201, {1, 2, 3});
    Stream(256, {});
    ASSERT_EQ(game.messages.size(), 2u);
    EXPECT_EQ(game.messages[0].subId, 0x201);
    EXPECT_EQ(game.messages[0].data, (Bytes{1, 2, 3}));
    EXPECT_EQ(game.messages[1].subId, 256);
}

TEST_F(FrameworkClientTest, SendGameDataBounds)
{
    struct Case {
        uint16_t subId;
        size_t size;
        bool sent;
    };
    const Case cases[] = {{256, 1, false}, {257, 1, true},       {0x201, 0, false},
                          {0x201, 3072, true}, {0x201, 3073, false}, {0xFFFF, 2, true}};
    const Bytes data(4000, 0x42);
    for (const Case& c : cases) {
        const size_t before = link->sent.size();
        const int answer = client->SendGameData(c.subId, data.data(), c.size);
        EXPECT_EQ(answer != 0, c.sent) << c.subId << "/" << c.size;
        ASSERT_EQ(link->sent.size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(link->sent.back().command, CMDT_GAME_TOSERVER);
            EXPECT_EQ(link->sent.back().body.size(), 4 + c.size);
        }
    }
    EXPECT_EQ(client->SendGameData(0x201, nullptr, 4), 0);

    // Text commands carry their zero; 3072 bytes of text no longer fit.
    EXPECT_NE(client->SendTextCommand(std::string(3071, 't').c_str()), 0);
    EXPECT_EQ(link->sent.back().body.size(), 4u + 3072u);
    EXPECT_EQ(client->SendTextCommand(std::string(3072, 't').c_str()), 0);
    ServerCipher server;
    EXPECT_NE(client->SendTextCommand("CO=>hi"), 0);
    EXPECT_EQ(server.Open(link->sent.back().body), Cat({U16(0), U16(7), Text("CO=>hi"), {0}}));
}

TEST_F(FrameworkClientTest, FrameworkMessagesReadAndAct)
{
    // Message 3: up to 64 columns; above that the record is dropped.
    for (uint8_t count : {uint8_t{64}, uint8_t{65}, uint8_t{255}})
        Stream(kFmUserListColumns, Cat({{count}, Short("abc"), Short("xyz")}));
    EXPECT_EQ(client->columnCounts, (std::vector<uint8_t>{64}));
    EXPECT_TRUE(log.Has("framework message 3 dropped"));

    // Message 1: printed by its flags unless the game takes it.
    auto chat = [&](uint8_t flags) {
        Stream(kFmRoomChatLine, Cat({U32(7), U32(42), {flags, 0, 0}, U32(0), U32(0xFF0000FF), Short("Ann:"), Short("hi")}));
    };
    chat(0);
    chat(4);
    EXPECT_EQ(client->chatLines, (std::vector<std::string>{"Ann:hi", "Ann:hi"}));
    Stream(kFmRoomChatLine, Cat({U32(7), U32(42), {0, 0, 0}, U32(0), U32(1), Short("n"), Short(std::string(255, 'm'))}));
    EXPECT_EQ(client->chatLines.size(), 2u);  // 255 in the one-byte form cannot be: the escape byte

    // Message 2 is kept whole.
    Stream(kFmRoomPlace, Cat({U32(11), U32(12), U16(1), U16(2), U16(3), U16(4)}));
    RoomPlaceRecord place;
    ASSERT_EQ(client->GetRoomPlace(place), 1);
    EXPECT_EQ(place.value1, 11u);
    EXPECT_EQ(place.value6, 4);

    // Messages 10, 11 and 19.
    Stream(kFmGameStarted, U32(0));
    EXPECT_TRUE(client->IsGameInProgress());
    Stream(kFmGameEnded, {});
    EXPECT_TRUE(client->IsGameInProgress());  // short: dropped
    Stream(kFmGameEnded, U32(0));
    EXPECT_FALSE(client->IsGameInProgress());
    Stream(kFmReportedKeywords, Short("KW_A,,KW_B"));
    EXPECT_TRUE(client->IsListed("KW_B"));
    EXPECT_TRUE(client->IsListed(""));
    EXPECT_FALSE(client->IsListed("KW_C"));
    Stream(kFmReportedKeywords, Short(""));
    EXPECT_FALSE(client->IsListed("KW_A"));

    // Sub-ids without a reader are accepted and ignored.
    Stream(14, {1, 2});
    Stream(200, {});
}

// Message 10 stops the rest clock before it hides the entry and tournament
// controls; message 17 shows the buttons its bits name unless the game takes
// it, and lays their strip out again either way it acts.
TEST_F(FrameworkClientTest, GameStartAndEnterButtons)
{
    Stream(kFmGameStarted, U32(0));
    const std::vector<std::string> started = {
        "stop rest",
        "show KW_BTN_START_GAME 0",     "show KW_BTN_CHANGE_SEAT 0",     "show KW_MATCH_REST_TIME 0",
        "show KW_MATCH_BTN_BU_CHONG 0", "show KW_MATCH_BTN_CHONG_ZHI 0", "show KW_MATCH_BTN_JI_XU 0",
        "show KW_MATCH_BTN_LI_KAI 0",   "show KW_MATCH_DIPLOMA 0",       "show KW_MATCH_FAILURE 0",
        "hide normal"};
    EXPECT_EQ(started, client->controls);

    struct Case {
        uint8_t flags;
        std::vector<std::string> calls;
    };
    const std::string strip = "layout '' KW_BUFFER_ENTER_BTNS";
    const Case cases[] = {
        {0, {strip}},
        {1, {"enable KW_BTN_START_GAME 11", strip}},
        {2, {"enable KW_BTN_CHANGE_SEAT 11", strip}},
        {3, {"enable KW_BTN_START_GAME 11", "enable KW_BTN_CHANGE_SEAT 11", strip}},
        {0xFC, {strip}},  // bits above the two buttons name nothing
    };
    client->game = &game;
    for (const Case& c : cases) {
        client->controls.clear();
        Stream(kFmEnterButtons, {c.flags});
        EXPECT_EQ(c.calls, client->controls) << int{c.flags};
    }
    EXPECT_EQ(std::size(cases), game.enterButtons.size());
    // The game takes it: nothing of the framework's own.
    game.takeEnterButtons = 1;
    client->controls.clear();
    Stream(kFmEnterButtons, {3});
    EXPECT_TRUE(client->controls.empty());
    // An empty record is dropped before anybody is asked.
    game.takeEnterButtons = 0;
    Stream(kFmEnterButtons, {});
    EXPECT_TRUE(client->controls.empty());
    EXPECT_EQ(std::size(cases) + 1, game.enterButtons.size());
}

}  // namespace
