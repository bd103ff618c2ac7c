// A tournament and the own props over the wire, against the local table
// server: what the panel was told (shown controls, banner lines, chat lines,
// control texts) and the match list it ends with.
#include <fstream>
#include <sstream>
#include <string>

#include "platform/TextCodec.h"
#include "platform/Threads.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/framework/room/props/MatchSupport.h"
#include "tests/support/Deadline.h"

namespace props_test {
namespace {

class PropsMatchLoopback : public MatchFixture {
protected:
    void SetUp() override {}
};

TEST_F(PropsMatchLoopback, ScenarioTranscriptAndList)
{
    RoomFixture::SetUp();
    const std::string transcript = dir.Path() + "/transcript.jsonl";
    protocol_test::TableServerProcess server("props_match.scn", transcript,
                                             {"--write-launch", "KEY", "--launch-dir", dir.Path() + "/vellmora"});
    ASSERT_GT(server.Port(), 0);
    dir.Write("FrameworkConfig.xml", MatchLayout());
    setenv("VM_CMDLINE", "vellmora KEY", 1);
    ProtocolClientOptions options;
    options.handshakeTimeoutMs = 5000;
    framework = new RoomFramework(&callbacks, std::move(options));
    framework->Create("游戏客户端主框架", 1024, 738, nullptr, 0);
    ASSERT_TRUE(host.Root()->AddChild(framework, 0, 0)) << log.Text();
    game = callbacks.made;
    framework->room = {{kOwnNid, kOwnBid, 0, 0}, {43, kOwnBid, 0, 1}};
    AttachList();
    framework->recordCommands = true;

    const testing_support::Deadline deadline(60);
    while (server.Poll() < 0 && !deadline.Passed()) {
        host.RunFrame();
        platform::SleepMs(5);
    }
    for (int i = 0; i < 10; ++i)
        host.RunFrame();
    ASSERT_EQ(0, server.Poll());

    // The list: own user, the other room player, then the rest by rank
    // (equal ranks in id order); the absent user is gone.
    EXPECT_EQ((std::vector<std::string>{"30064771114", "30064771115", "902", "903", "900"}), RowKeys());
    EXPECT_EQ("10|me|男|1|2|3|4|5|6|7|电脑", RowText(0));
    // The refused props record changed nothing; the next one applied.
    EXPECT_EQ(3u, framework->Items().GetOwnedCount(1));
    EXPECT_EQ(60u, framework->Props().Find(kOwnNid, kOwnBid)->ingots);
    EXPECT_TRUE(log.Has("CMDT_RESPPLAYERPROPSDATA dropped"));

    std::ostringstream got;
    for (const std::string& line : framework->commands)
        got << line << "\n";
    got << "list";
    for (size_t row = 0; row < RowKeys().size(); ++row)
        got << " " << Cell(row, 1);
    got << "\n";
    for (const char* keyword : {"KW_MATCH_INFO1", "KW_MATCH_INFO2", "KW_MATCH_TURN_NAME_TEXT", "KW_MATCH_TURN_COUNT_TEXT",
                                "KW_MATCH_OUT_NAME_TEXT", "KW_MATCH_OUT_RULE_TEXT", "KW_MATCH_NORMAL_TEXT",
                                "KW_MATCH_DIPLOMA_NICKNAME", "KW_MATCH_DIPLOMA_PRIZE_0", "KW_MATCH_FAILURE_RANK"})
        got << "text " << keyword << " " << Text(keyword) << "\n";
    got << "number KW_MATCH_RANK " << NumberText("KW_MATCH_RANK") << "\n";
    got << "number KW_MATCH_PLAYER_COUNT " << NumberText("KW_MATCH_PLAYER_COUNT") << "\n";
    got << "match id " << framework->GetMatchId() << "\n";
    got << "round " << CheckedRoundButton() << "\n";
    const std::string expectedPath = protocol_test::SourceDir() + "/tests/scenarios/props_match.expected";
    std::ifstream in(expectedPath, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The expected file is UTF-8 like every source text.
    const std::string text = platform::GbkToUtf8(got.str());
    if (expected != text)
        std::ofstream(std::filesystem::current_path().string() + "/props_match.got", std::ios::binary) << text;
    EXPECT_EQ(expected, text);
}

} // namespace
} // namespace props_test
