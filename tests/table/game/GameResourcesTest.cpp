// The game's resource sets at start-up: a pack wins over the loose index,
// each of the two sets decided by itself, each failure with its log line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ResourceManager.h"
#include "table/game/GameCallbacksImpl.h"
#include "ui/binding/BindingRegistry.h"
#include "ui/binding/GuiTypeNames.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// Pack() builds with this password and SetUp() puts the same one into VM_PACK_PASSWORD, so the two
// uses have to stay equal.
constexpr const char kPassword[] = "pw-game-test";

// Each test gets a folder of its own as the base directory. The tests put loose indexes or packs
// there, call AttachUserResources() once, and judge the outcome by its result and, for failures,
// by the captured log.
class GameResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("VM_PACK_PASSWORD", kPassword, 1);
        SetBaseDir(dir.Path().c_str());
        GetResourceManager().Init();
    }
    void TearDown() override
    {
        // Both packs are detached whatever the test built, so a new pack name used by a test has
        // to be added here too. This happens before the manager releases its resources.
        for (const char* pack : {"Game.Dat", "Sound.dat"})
            DetachPack((dir / pack).c_str(), 1);
        GetResourceManager().ReleaseAll();
        // The base directory and the environment variable outlive the fixture, while dir is
        // destroyed right after TearDown(), so both are reset here.
        SetBaseDir(nullptr);
        unsetenv("VM_PACK_PASSWORD");
    }
    void Index(const std::string& path, const std::string& space)
    {
        std::filesystem::create_directories(std::filesystem::path(dir / path).parent_path());
        dir.Write(path, "<resources name=\"" + space + "\">\n</resources>\n");
    }
    // A pack holding the index file (stored under its own name).
    void Pack(const std::string& pack, const std::string& index, const std::string& space)
    {
        // The index is written under src/ and that folder is removed after packing, so no loose
        // copy is left that could make a pack test succeed.
        Index("src/" + index, space);
        ASSERT_EQ(1, GetResourceManager().BuildResourcePack((dir / pack).c_str(), kPassword,
                                                            (dir / ("src/" + index)).c_str()));
        std::filesystem::remove_all(dir / "src");
    }

    testing_support::TempDir dir;
    testing_support::LogCapture log;
    GameCallbacksImpl callbacks;
};

TEST_F(GameResources, LooseIndexesWithoutConfig)
{
    Index("resource/Game.xml", "game");
    Index("resource/Sound.xml", "snd");
    EXPECT_EQ(1, callbacks.AttachUserResources());
}

// The game index is there, so the result 0 comes from the sound set alone. The log line carries
// the full path below the base directory.
TEST_F(GameResources, AMissingLooseIndexFails)
{
    Index("resource/Game.xml", "game");
    EXPECT_EQ(0, callbacks.AttachUserResources());
    EXPECT_TRUE(log.Has("Loading resources configuration " + (dir / "resource/Sound.xml") + " failure!"))
        << log.Text();
}

TEST_F(GameResources, GamePackWithoutItsIndexStopsBeforeTheSound)
{
    // The pack exists but holds Other.xml in place of Game.xml.
    Pack("Game.Dat", "Other.xml", "game");
    EXPECT_EQ(0, callbacks.AttachUserResources());
    EXPECT_TRUE(log.Has("Loading resources Game.Dat failure!")) << log.Text();
    EXPECT_FALSE(log.Has("Sound")) << "the sound set is not tried";
}

TEST_F(GameResources, SoundPackAloneWithTheGameFromDisk)
{
    Index("resource/Game.xml", "game");
    // No loose Sound.xml exists here, so the result 1 needs the index inside the pack.
    Pack("Sound.dat", "Sound.xml", "snd");
    EXPECT_EQ(1, callbacks.AttachUserResources());
    EXPECT_FALSE(log.Has("failure")) << log.Text();
}

TEST_F(GameResources, ConfigNamesTheIndexes)
{
    // The config writes its paths with backslashes while the files are created with forward
    // slashes, so the separators have to be converted on the way. Nothing lies under resource/, so
    // the default names could not give the result 1.
    dir.Write("Config.ini", "[GAME]\nResFrom=elsewhere\\G.xml\nSoundResFrom=elsewhere\\S.xml\n");
    Index("elsewhere/G.xml", "game");
    Index("elsewhere/S.xml", "snd");
    EXPECT_EQ(1, callbacks.AttachUserResources());
}

TEST(GameWindow, CaptionAndSize)
{
    GameCallbacksImpl callbacks;
    WindowParams params;
    EXPECT_EQ(1, callbacks.GetWindowParams(&params));
    EXPECT_STREQ("Vellmora麻将", params.caption);
    EXPECT_EQ(0x1601u, params.style);
    EXPECT_EQ(1024, params.width);
    EXPECT_EQ(738, params.height);
    EXPECT_EQ(nullptr, params.parent);
    EXPECT_EQ(nullptr, callbacks.GetLayoutData(nullptr));
    EXPECT_STREQ("Netlink.dll", callbacks.GetNetLibName());
}

// The client's start-up makes the game's control type "TestEx" known to
// every layout the framework and the game load afterwards.
TEST(GameStartUp, RegistersTheGamesControlTypeTestEx)
{
    GameCallbacksImpl callbacks;
    EngineOptions options;
    // GetAppParams() is the one start-up call made here; the lookups by name, by id and in the
    // binding registry all follow it. Names are case-sensitive: "testex" gives 0.
    ASSERT_EQ(1, callbacks.GetAppParams(&options));
    EXPECT_EQ(kGuiTypeTestEx, GameTypeNameToId("TestEx"));
    EXPECT_EQ(0, GameTypeNameToId("testex"));
    EXPECT_STREQ("TestEx", GameTypeIdToName(kGuiTypeTestEx));
    const BindingType* type = Bindings().Find(kGuiTypeTestEx);
    ASSERT_NE(nullptr, type);
    EXPECT_STREQ("TestEx", type->name);
}

} // namespace
