// The framework GUI's creation: command line, launch block, outer frame,
// game view and game GUI, each failure with its log line.
#include "tests/framework/shell/ShellTestSupport.h"

namespace shell_test {
namespace {

class Startup : public ShellFixture {};

struct StartCase {
    const char* name;
    const char* commandLine;
    const char* block;        // written under key KEY; null writes none
    size_t blockSize;
    const char* port;
    bool starts;
    const char* logLine;      // expected in the log, or null
};

TEST_F(Startup, LaunchDataTable)
{
    const StartCase cases[] = {
        {"program path only", "vellmora", nullptr, 0, "", false, "错误 : 命令行数据不完整!"},
        {"a good block", "vellmora KEY", "127.0.0.1", 660, "4000", true, nullptr},
        {"659 bytes", "vellmora KEY", "127.0.0.1", 659, "4000", false, "错误 : 获取动态数据 KEY 失败!"},
        {"661 bytes", "vellmora KEY", "127.0.0.1", 661, "4000", false, "错误 : 获取动态数据 KEY 失败!"},
        {"no block", "vellmora KEY", nullptr, 0, "", false, "错误 : 获取动态数据 KEY 失败!"},
        {"a key that leaves the folder", "vellmora ../x", "127.0.0.1", 660, "4000", false,
         "错误 : 获取动态数据 ../x 失败!"},
        {"port 80x", "vellmora KEY", "127.0.0.1", 660, "80x", false, "错误 : 获取动态数据 KEY 失败!"},
        {"port 65536", "vellmora KEY", "127.0.0.1", 660, "65536", false, "错误 : 获取动态数据 KEY 失败!"},
        {"port 65535", "vellmora KEY", "127.0.0.1", 660, "65535", true, nullptr},
        {"replay mode without a block", "vellmora KEY REPLAYMODE", nullptr, 0, "", true, nullptr},
        {"mode word in lower case", "vellmora KEY replaymode", nullptr, 0, "", false,
         "错误 : 获取动态数据 KEY 失败!"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir / "vellmora");
        if (c.block != nullptr) {
            WriteLaunch("KEY", LaunchBlock(c.block, c.port, c.blockSize));
            WriteLaunch("x", LaunchBlock(c.block, c.port, c.blockSize));
        }
        log.Clear();
        EXPECT_EQ(c.starts, Start(c.commandLine));
        if (c.logLine != nullptr) {
            EXPECT_TRUE(log.Has(c.logLine)) << log.Text();
            EXPECT_TRUE(log.Has("错误 : 初始化客户端失败!"));
        }
        if (framework != nullptr) {
            delete framework->Detach(0);
            framework = nullptr;
        }
    }
}

TEST_F(Startup, ConnectsWithTheBlocksEndpointAndLogsIn)
{
    WriteLaunch("KEY", LaunchBlock("127.0.0.1", "4000"));
    ASSERT_TRUE(Start("vellmora KEY"));
    ASSERT_NE(nullptr, link);
    EXPECT_EQ(1, link->connects);
    uint32_t nid = 0, bid = 0;
    EXPECT_EQ(1, framework->GetSelfId(&nid, &bid));
    EXPECT_EQ(42u, nid);
    EXPECT_EQ(7u, bid);
    // The game GUI sits in the game area and has the game view's size.
    ASSERT_NE(nullptr, game);
    GUI* area = framework->FindControl("GV", "KW_GAME_AREA");
    ASSERT_NE(nullptr, area);
    EXPECT_EQ(area, game->GetParent());
    EXPECT_EQ(1024 - 208, game->GetWidth());
    EXPECT_EQ(738 - 38, game->GetHeight());
    // Timer 400 runs from creation.
    EXPECT_EQ(std::vector<uintptr_t>{kCountdownTimer}, framework->timers);
}

TEST_F(Startup, ReplayModeMakesNoConnection)
{
    ASSERT_TRUE(Start("vellmora KEY REPLAYMODE"));
    EXPECT_TRUE(framework->IsReplayMode());
    ASSERT_NE(nullptr, link);
    EXPECT_EQ(0, link->connects);
    // Frames go by without a connect or a heartbeat.
    host.RunFrames(60);
    EXPECT_EQ(0, link->connects);
    EXPECT_TRUE(link->sent.empty());
    uint32_t nid = 9, bid = 9;
    EXPECT_EQ(0, framework->GetSelfId(&nid, &bid));
    EXPECT_EQ(0u, nid);
    EXPECT_EQ(0u, bid);
}

struct LayoutCase {
    const char* name;
    const char* layout;
    bool starts;
    const char* logLine;
};

TEST_F(Startup, LayoutTable)
{
    const LayoutCase cases[] = {
        {"no game view in the frame",
         R"(<Layout><GUI Key="KW_FRAMEWORK" Type="Gui" Caption="f"/>
            <GUI Key="KW_GAME_VIEW" Type="Gui" Caption="v"><GUI Type="Gui" Keyword="KW_GAME_AREA" Caption="a"/></GUI></Layout>)",
         false, "外框XML没有配置游戏区"},
        {"no frame section",
         R"(<Layout><GUI Key="KW_GAME_VIEW" Type="Gui" Caption="v"/></Layout>)", false, nullptr},
        {"a failing game-view section, the game area in the frame",
         R"(<Layout><GUI Key="KW_FRAMEWORK" Type="Gui" Caption="f">
              <GUI Type="Gui" Keyword="KW_GAME_VIEW" Caption="p" Size="300,200"/>
              <GUI Type="Gui" Keyword="KW_GAME_AREA" Caption="a" Size="300,200"/></GUI></Layout>)",
         true, "创建游戏区CfgGui失败"},
        {"a failing game-view section and no game area anywhere",
         R"(<Layout><GUI Key="KW_FRAMEWORK" Type="Gui" Caption="f">
              <GUI Type="Gui" Keyword="KW_GAME_VIEW" Caption="p" Size="300,200"/></GUI></Layout>)",
         false, "游戏区主GUI获取失败"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseLayout(c.layout);
        log.Clear();
        EXPECT_EQ(c.starts, Start("vellmora KEY REPLAYMODE"));
        if (c.logLine != nullptr) {
            EXPECT_TRUE(log.Has(c.logLine)) << log.Text();
        }
        if (framework != nullptr) {
            EXPECT_EQ(nullptr, framework->Modules().Slot(kModuleGameView));
            delete framework->Detach(0);
            framework = nullptr;
        }
    }
}

TEST_F(Startup, NoGameGuiFailsTheStart)
{
    callbacks.makeGame = false;
    EXPECT_FALSE(Start("vellmora KEY REPLAYMODE"));
    EXPECT_TRUE(log.Has("错误 : 创建游戏区失败!"));
}

} // namespace
} // namespace shell_test
