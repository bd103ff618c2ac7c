// The room replies (player resolution, the game first, the framework's own
// handling), the chat line with its prefix and pictures, and sending chat.
#include <cinttypes>
#include <filesystem>
#include <fstream>

#include "framework/room/LocalPicturePath.h"
#include "tests/framework/room/RoomTestSupport.h"

namespace room_test {
namespace {

using protocol_test::Cat;
using protocol_test::Short;
using protocol_test::U32;

Bytes U64(uint64_t v) { return Cat({U32(static_cast<uint32_t>(v)), U32(static_cast<uint32_t>(v >> 32))}); }

class Replies : public RoomFixture {
protected:
    void SetUp() override
    {
        RoomFixture::SetUp();
        AddSelfAndB();
        TakeRequests();
        game->roomCalls.clear();
        log.Clear();
    }
    // A follow-state reply naming the player by pair and, optionally, number.
    Bytes FollowReply(uint32_t nid, uint8_t relation, const Bytes& tail)
    {
        return Cat({U32(kOwnBid), U32(nid), Short("x"), {relation}, tail});
    }
};

TEST_F(Replies, PlayerResolution)
{
    // Own player: no number. B: 9001. A third player with number text "0".
    PlayerSpec zero;
    zero.bid = 1;  // first in table order
    zero.nid = 5;
    zero.ptnumid = "0";
    AddPlayer(zero);
    struct Case {
        const char* name;
        Bytes tail;
        uint32_t nid;
        uint32_t expectFollowOf;  // nid of the player whose follow byte is set; 0 none
    };
    const Case cases[] = {
        // No tail: by the pair, never "the first player whose number is 0".
        {"no tail", {}, 43, 43},
        // A tail of 0 is taken the same way.
        {"zero tail", U64(0), 43, 43},
        // The number wins over the pair.
        {"number", U64(9001), kOwnNid, 43},
        // An unknown number falls back to the pair.
        {"unknown number", U64(77), 43, 43},
        // Neither: dropped, both misses logged.
        {"nobody", U64(77), 99, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t nid : {kOwnNid, 43u, 5u})
            if (PlayerInfo* p = framework->FindPlayerById(nid, nid == 5 ? 1 : kOwnBid))
                p->SetFollow(0);
        game->roomCalls.clear();
        log.Clear();
        framework->RespQueryFollowState(FollowReply(c.nid, 1, c.tail).data(), FollowReply(c.nid, 1, c.tail).size());
        for (uint32_t nid : {kOwnNid, 43u}) {
            PlayerInfo* p = framework->FindPlayerById(nid, kOwnBid);
            EXPECT_EQ(nid == c.expectFollowOf ? 1 : 0, p->GetFollow()) << nid;
        }
        EXPECT_EQ(0, framework->FindPlayerById(5, 1)->GetFollow());
        if (c.expectFollowOf == 0) {
            EXPECT_TRUE(game->roomCalls.empty());
            EXPECT_TRUE(log.Has("RespQueryFollowState,查无此玩家,ptnumid = 77!"));
            EXPECT_TRUE(log.Has("RespQueryFollowState,查无此玩家,bid = 7, nid = 99"));
        } else {
            EXPECT_EQ(std::vector<std::string>{"follow"}, game->roomCalls);
        }
    }
}

TEST_F(Replies, FriendReplySetsTheRelationOnlyForAListedPair)
{
    auto reply = [](uint8_t result, uint32_t nid, uint32_t operation, const Bytes& tail) {
        return Cat({{result}, U32(kOwnBid), U32(nid), Short("B"), U32(operation), tail});
    };
    const Bytes friendOk = reply(0, 43, 1, {});
    framework->RespFriendOp(friendOk.data(), friendOk.size());
    EXPECT_EQ(1, framework->FindPlayerById(43, kOwnBid)->GetRelation());
    EXPECT_EQ(std::vector<std::string>{"friend"}, game->roomCalls);
    EXPECT_TRUE(log.Has("【好友提示】RespFriendOp,[B](7,1)!"));
    // Found by number, but its pair names nobody: logged, then nothing.
    game->roomCalls.clear();
    const Bytes strayPair = reply(0, 99, 3, U64(9001));
    framework->RespFriendOp(strayPair.data(), strayPair.size());
    EXPECT_EQ(1, framework->FindPlayerById(43, kOwnBid)->GetRelation());
    EXPECT_TRUE(game->roomCalls.empty());
    // A failed operation leaves the relation.
    const Bytes failed = reply(1, 43, 3, {});
    framework->RespFriendOp(failed.data(), failed.size());
    EXPECT_EQ(1, framework->FindPlayerById(43, kOwnBid)->GetRelation());
}

TEST_F(Replies, ARelationReplyAsksForTheFollowStateAgainUnlessTheGameTakesIt)
{
    const Bytes relation = Cat({{1}, U32(kOwnBid), U32(43)});
    framework->RespRelationForce(relation.data(), relation.size());
    EXPECT_EQ(std::vector<uint16_t>{11265}, TakeCommands());
    EXPECT_TRUE(log.Has("【关注提示】RespRelationForce,[flag = 1]!"));
    game->takeRoom = 1;
    framework->RespRelationForce(relation.data(), relation.size());
    EXPECT_TRUE(TakeCommands().empty());
}

TEST_F(Replies, ChatLinesCarryTheSenderAndPictures)
{
    framework->LoadEmotionPath("Emotion");
    const std::string folder = framework->EmotionFolder();
    auto chat = [](uint8_t kind, uint32_t nid, const std::string& text) {
        return Cat({{kind}, U32(0xFF00FF00), U32(kOwnBid), U32(nid), Short(text)});
    };
    framework->chatLines.clear();
    for (const Bytes& body : {chat(1, 43, "hi /05e"), chat(0, 43, "psst"), chat(0, 99, "anon"), chat(2, 43, "odd")})
        framework->OnPacketChatMsg(body.data(), body.size());
    ASSERT_EQ(4u, framework->chatLines.size());
    EXPECT_EQ("B说:hi <img src='" + folder + "\\05.gif' width=20 height=20 />", framework->chatLines[0]);
    EXPECT_EQ("B对你说:psst", framework->chatLines[1]);
    EXPECT_EQ("anon", framework->chatLines[2]);
    EXPECT_EQ("odd", framework->chatLines[3]);
    // The game may take the line.
    game->takeRoom = 1;
    const Bytes taken = chat(1, 43, "mine");
    framework->OnPacketChatMsg(taken.data(), taken.size());
    EXPECT_EQ(4u, framework->chatLines.size());
}

TEST_F(Replies, SendingChatKeepsTheLimitAndTheTarget)
{
    framework->chatLines.clear();
    const std::string longest(255, 'a');
    EXPECT_EQ(1, framework->SendChat(0xFF112233, longest.c_str()));
    std::vector<Request> sent = TakeRequests();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(107, sent[0].command);
    // Kind 1 (everybody), the colour, target 0/0, the text in the long form.
    EXPECT_EQ(Cat({{1}, U32(0xFF112233), U32(0), U32(0), {255, 255, 0}, Bytes(255, 'a')}), sent[0].body);
    EXPECT_EQ(0, framework->SendChat(0, (longest + "b").c_str()));
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(std::vector<std::string>{"【系统提示】您输入的聊天信息太长了!"}, framework->chatLines);

    // A target equal to the own player sends to everybody; another known
    // player gets a private line.
    framework->SetChatTarget(kOwnNid, kOwnBid);
    uint32_t nid = 0, bid = 0;
    framework->GetChatTarget(&nid, &bid);
    EXPECT_EQ(0u, nid);  // no target text control in this layout: unchanged
    framework->SendChat(0, "x");
    sent = TakeRequests();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(1, sent[0].body[0]);
}

// Counting down to its close the client has left the table: a line sent
// then goes nowhere, and the chat says so instead of losing it silently.
TEST_F(Replies, ChatInTheCloseCountdownIsNotSentAndTheChatSaysSo)
{
    framework->CloseClient(10);
    TakeRequests();
    framework->chatLines.clear();
    EXPECT_EQ(1, framework->SendChat(0xFF112233, "still here?"));
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(std::vector<std::string>{"【系统提示】客户端即将关闭，聊天信息没有发出!"}, framework->chatLines);
}

TEST_F(Replies, FaceFrameRepliesGoToTheGameThenFinish)
{
    const Bytes face = Cat({U32(kOwnBid), U32(43), U32(4), U32(0), U32(0), Short("faces/b.png")});
    framework->OnPacketRspPlayerFaceFrame(face.data(), face.size());
    EXPECT_EQ((std::vector<std::string>{"face 43/7", "faceDone"}), game->roomCalls);
}

TEST(RoomSources, NoWindowsOnly64BitFormatIsLeft)
{
    // The 64-bit printf length of another C library prints garbage here.
    const std::string needle = std::string("%") + "I64";
    const char* source = std::getenv("VM_SOURCE_DIR");
    if (source == nullptr)
        GTEST_SKIP() << "VM_SOURCE_DIR is not set";
    const std::filesystem::path root = source;
    for (const char* folder : {"framework", "table", "ui", "engine", "tools"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(std::string::npos, text.find(needle)) << entry.path();
        }
    }
}

} // namespace
} // namespace room_test

namespace room_test {
namespace {

TEST(LocalPicturePath, OnlyRelativePathsInsideTheProgramFolder)
{
    struct Case {
        const char* path;
        bool local;
    };
    const Case cases[] = {
        {"Face/01.png", true},        {"Face\\01.png", true},     {"a..b/c.png", true},
        {"../../etc/passwd", false},  {"Face/../../x.png", false}, {"Face\\..\\x", false},
        {"..", false},                {"/etc/passwd", false},     {"\\\\host\\share\\f.png", false},
        {"C:\\face.png", false},      {"c:face.png", false},      {"http://x/f.png", false},
        {"file:face.png", false},     {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.local, IsLocalPicturePath(c.path)) << c.path;
}

} // namespace
} // namespace room_test
