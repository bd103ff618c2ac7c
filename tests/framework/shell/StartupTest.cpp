// The framework GUI's creation: command line, launch block, outer frame,
// game view and game GUI, each failure with its log line.
#include "tests/framework/shell/ShellTestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

namespace shell_test {
namespace {

// Adds nothing to ShellFixture. It names the suite and inherits a SetUp that opens the scene host
// and writes the small layout. Each TEST_F gets a fresh fixture, but the rows of one table share
// it, so the table loops must undo each row themselves.
class Startup : public ShellFixture {};

// One row: the command line and block handed to the framework, whether Start should succeed, and
// the log texts that must appear.
struct StartCase {
    const char* name;
    const char* commandLine;
    const char* block;        // written under key KEY; null writes none
    // The whole block's length in bytes, zero-filled around the fields. 659 and 661 sit one byte
    // either side of the accepted 660.
    size_t blockSize;
    // Kept as text because the block stores it as text, which lets a row hold a port such as "80x"
    // that is not a number.
    const char* port;
    bool starts;
    const char* logLine;      // expected in the log, or null
    const char* reason;       // the refusal's reason expected in the log, or null
};

// Runs the rows through one fixture. Both ends of the port limit are covered: 65535 starts, 65536
// is refused as naming no server. The mode word counts only in capitals, so "replaymode" still
// needs a block and fails without one.
TEST_F(Startup, LaunchDataTable)
{
    const char* failed = "错误 : 获取动态数据 KEY 失败!";
    const char* noServer = "LaunchData => the launch block names no server";
    const StartCase cases[] = {
        {"program path only", "vellmora", nullptr, 0, "", false, "错误 : 命令行数据不完整!", nullptr},
        {"a good block", "vellmora KEY", "127.0.0.1", 660, "4000", true, nullptr, nullptr},
        {"659 bytes", "vellmora KEY", "127.0.0.1", 659, "4000", false, failed, "refused: has 659 bytes, not 660"},
        {"661 bytes", "vellmora KEY", "127.0.0.1", 661, "4000", false, failed, "refused: has 661 bytes, not 660"},
        {"no block", "vellmora KEY", nullptr, 0, "", false, failed, "LaunchData => no launch block for the key"},
        {"a key that leaves the folder", "vellmora ../x", "127.0.0.1", 660, "4000", false,
         "错误 : 获取动态数据 ../x 失败!", "LaunchData => launch key refused: not a plain name"},
        {"port 80x", "vellmora KEY", "127.0.0.1", 660, "80x", false, failed, noServer},
        {"port 65536", "vellmora KEY", "127.0.0.1", 660, "65536", false, failed, noServer},
        {"port 65535", "vellmora KEY", "127.0.0.1", 660, "65535", true, nullptr, nullptr},
        {"replay mode without a block", "vellmora KEY REPLAYMODE", nullptr, 0, "", true, nullptr, nullptr},
        {"mode word in lower case", "vellmora KEY replaymode", nullptr, 0, "", false, failed,
         "LaunchData => no launch block for the key"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the blocks of the row before. Otherwise the "no block" row would find the
        // 661-byte KEY left by its predecessor and fail for the wrong reason.
        std::filesystem::remove_all(dir / "vellmora");
        if (c.block != nullptr) {
            WriteLaunch("KEY", LaunchBlock(c.block, c.port, c.blockSize));
            // A block lies under "x" too, so a key "../x" cut down to its last part would find
            // one. The row passes only if the key itself is refused.
            WriteLaunch("x", LaunchBlock(c.block, c.port, c.blockSize));
        }
        log.Clear();
        EXPECT_EQ(c.starts, Start(c.commandLine));
        if (c.logLine != nullptr) {
            EXPECT_TRUE(log.Has(c.logLine)) << log.Text();
            // A refused start logs its own cause and then this general line. In this table the
            // rows with a logLine are exactly those that must not start.
            EXPECT_TRUE(log.Has("错误 : 初始化客户端失败!"));
        }
        if (c.reason != nullptr) {
            EXPECT_TRUE(log.Has(c.reason)) << log.Text();
        }
        // Start leaves the pointer null after a failure, so only a started framework is taken down
        // here. It must be nulled afterwards, or TearDown would delete it a second time.
        if (framework != nullptr) {
            delete framework->Detach(0);
            framework = nullptr;
        }
    }
}

// The launch block is trusted only as a private file of the user running the
// client; anything else is refused with its reason and nothing connects.
struct TrustCase {
    const char* name;
    // Given to chmod as it stands, so it may carry the sticky bit, as 01777 does.
    mode_t folderMode;
    mode_t fileMode;
    uid_t folderOwner;  // 0: the running user
    uid_t fileOwner;    // 0: the running user
    gid_t fileGroup;    // 0: left as made
    // With a link, "vellmora" is a symbolic link to the folder "elsewhere", which holds the block.
    // Both link rows expect the link as the reason, even where owner and mode would be refused
    // too.
    enum Link { kNoLink, kLinkToOwnFolder, kLinkToOthersOpenFolder } link;
    const char* reason;  // null: the block is accepted
};

TEST_F(Startup, LaunchBlockTrustTable)
{
    // Serves as user id and as group id. The expected reasons spell out "uid 65534", so the two
    // must change together.
    constexpr uid_t other = 65534;
    const TrustCase cases[] = {
        {"private, as the launcher writes it", 0700, 0600, 0, 0, 0, TrustCase::kNoLink, nullptr},
        {"readable by all", 0755, 0644, 0, 0, 0, TrustCase::kNoLink, nullptr},
        {"another group, not writable by it", 0750, 0640, 0, 0, other, TrustCase::kNoLink, nullptr},
        {"file writable by group", 0700, 0620, 0, 0, 0, TrustCase::kNoLink,
         "may be written by group or others (mode 0620)"},
        {"file writable by others", 0700, 0602, 0, 0, 0, TrustCase::kNoLink,
         "may be written by group or others (mode 0602)"},
        {"file 0666", 0700, 0666, 0, 0, 0, TrustCase::kNoLink, "may be written by group or others (mode 0666)"},
        {"file of another user", 0700, 0600, 0, other, 0, TrustCase::kNoLink, "belongs to another user (uid 65534)"},
        {"folder writable by group", 0770, 0600, 0, 0, 0, TrustCase::kNoLink,
         "its folder may be written by group or others (mode 0770)"},
        {"folder writable by others", 0703, 0600, 0, 0, 0, TrustCase::kNoLink,
         "its folder may be written by group or others (mode 0703)"},
        {"folder 0777", 0777, 0600, 0, 0, 0, TrustCase::kNoLink,
         "its folder may be written by group or others (mode 0777)"},
        {"folder 1777", 01777, 0600, 0, 0, 0, TrustCase::kNoLink,
         "its folder may be written by group or others (mode 1777)"},
        {"folder of another user", 0700, 0600, other, 0, 0, TrustCase::kNoLink,
         "its folder belongs to another user (uid 65534)"},
        {"folder a link to an own private folder", 0700, 0600, 0, 0, 0, TrustCase::kLinkToOwnFolder,
         "its folder is a link"},
        {"folder a link into another user's 0777 folder", 0777, 0666, other, other, 0,
         TrustCase::kLinkToOthersOpenFolder, "its folder is a link"},
    };
    const bool root = geteuid() == 0;
    for (const TrustCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows that change an owner or group are skipped without a failure unless the test runs as
        // root, so an ordinary run covers only modes and the link to an own folder.
        const bool needsOwners = c.folderOwner != 0 || c.fileOwner != 0 || c.fileGroup != 0;
        if (needsOwners && !root)
            continue;  // only the superuser can give files away
        std::filesystem::remove_all(dir / "vellmora");
        // remove_all takes away a link but not what it points to, so the folder behind the last
        // row's link needs its own removal.
        std::filesystem::remove_all(dir / "elsewhere");
        const std::string folder = c.link == TrustCase::kNoLink ? dir / "vellmora" : dir / "elsewhere";
        std::filesystem::create_directories(folder);
        // Write takes a path relative to the base folder, so the base and its slash are cut off:
        // "<base>/elsewhere" becomes "elsewhere/KEY".
        const std::string file =
            dir.Write(folder.substr(dir.Path().size() + 1) + "/KEY", LaunchBlock("127.0.0.1", "4000"));
        if (c.link != TrustCase::kNoLink)
            std::filesystem::create_directory_symlink(folder, dir / "vellmora");
        // Modes are set explicitly because the umask trims those given at creation: with umask 022
        // a 0666 file would end up 0644 and be accepted.
        ASSERT_EQ(0, chmod(file.c_str(), c.fileMode));
        ASSERT_EQ(0, chmod(folder.c_str(), c.folderMode));
        if (needsOwners) {
            // To chown, a group of -1 means leave the group unchanged.
            const gid_t keepGroup = static_cast<gid_t>(-1);
            ASSERT_EQ(0, chown(file.c_str(), c.fileOwner != 0 ? c.fileOwner : geteuid(),
                               c.fileGroup != 0 ? c.fileGroup : keepGroup));
            ASSERT_EQ(0, chown(folder.c_str(), c.folderOwner != 0 ? c.folderOwner : geteuid(), keepGroup));
        }
        log.Clear();
        EXPECT_EQ(c.reason == nullptr, Start("vellmora KEY"));
        if (c.reason != nullptr) {
            // The slash binds tighter than the plus, so the path is joined first. The log names
            // the block through "vellmora" even when that is a link to "elsewhere".
            const std::string line = "LaunchData => launch block " + dir / "vellmora/KEY" + " refused: " + c.reason;
            EXPECT_TRUE(log.Has(line)) << log.Text();
            EXPECT_TRUE(log.Has("错误 : 获取动态数据 KEY 失败!"));
        } else {
            // Each framework's createLink stores its new link in this pointer, so the count
            // belongs to this row's start alone.
            ASSERT_NE(nullptr, link);
            EXPECT_EQ(1, link->connects);
        }
        if (framework != nullptr) {
            delete framework->Detach(0);
            framework = nullptr;
        }
    }
}

// LaunchBlock puts bid 7 at byte 76 and nid 42 at byte 80; reading both back through GetSelfId
// shows the block's identity reached the framework.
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
    // The view place is inset 4 on the left and 204 on the right, 34 at the top and 4 at the
    // bottom, so the 1024 by 738 frame leaves 816 by 700.
    EXPECT_EQ(1024 - 208, game->GetWidth());
    EXPECT_EQ(738 - 38, game->GetHeight());
    // Timer 400 runs from creation.
    EXPECT_EQ(std::vector<uintptr_t>{kCountdownTimer}, framework->timers);
}

// No block is written here. The link object is still made, but it is never asked to connect and
// sends nothing.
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
    // Starting from 9 shows that GetSelfId writes zeros itself when it answers 0, rather than
    // leaving the arguments alone.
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

// Replay mode needs no launch block, so the layout alone decides each row. A missing game-view
// section is survivable as long as the frame itself holds a game area.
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
        // Replaces the layout SetUp wrote, and must come before Start, which creates the framework
        // from it.
        UseLayout(c.layout);
        log.Clear();
        EXPECT_EQ(c.starts, Start("vellmora KEY REPLAYMODE"));
        if (c.logLine != nullptr) {
            EXPECT_TRUE(log.Has(c.logLine)) << log.Text();
        }
        if (framework != nullptr) {
            // The one row that starts found its game area in the frame, so the game view's slot
            // stays empty.
            EXPECT_EQ(nullptr, framework->Modules().Slot(kModuleGameView));
            delete framework->Detach(0);
            framework = nullptr;
        }
    }
}

// The layout is the intact small one, so the null from CreateGameGui is the only cause. Start has
// already deleted the framework, which leaves nothing to take down here.
TEST_F(Startup, NoGameGuiFailsTheStart)
{
    callbacks.makeGame = false;
    EXPECT_FALSE(Start("vellmora KEY REPLAYMODE"));
    EXPECT_TRUE(log.Has("错误 : 创建游戏区失败!"));
}

} // namespace
} // namespace shell_test
