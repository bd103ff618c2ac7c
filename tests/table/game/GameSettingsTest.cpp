// Config.ini [GAME]: reading over two files, saving only what is written
// back, never over a file that does not read, and through a rename.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/EngineStartup.h"
#include "table/game/GameSettings.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::TempDir;

// The text with the spaces around "=" taken out (the ini writer puts them in).
std::string Squeezed(std::string text)
{
    // The search starts over after each replacement and ends because each one shortens the text by
    // two characters: "SND = 0" becomes "SND=0". Only a single space on each side is matched.
    for (size_t at; (at = text.find(" = ")) != std::string::npos;)
        text.replace(at, 3, "=");
    return text;
}

TEST(GameSettings, SavingKeepsEverythingElseOfTheFile)
{
    TempDir dir;
    // The file mixes foreign sections, a comment and a foreign key in [GAME] with the settings.
    // ANI, SCREEN and WNDFLASH are left out, so Load() has to keep their defaults and Save() has
    // to add them.
    const std::string path = dir.Write("Config.ini",
                                       "; the client's settings\n[FRAMEWORK]\nDataFrom=Framework.xml\n"
                                       "[GAME]\nDataFrom=Game.xml\nSND=1\nWNDJUMP=7\nWNDTOP=2\n[SETTINGS]\nCipherKey=00ff\n");
    GameSettings s;
    ASSERT_TRUE(s.Load({path}));
    EXPECT_EQ(7, s.wndJump);
    EXPECT_EQ(2, s.wndTop);
    EXPECT_EQ(1, s.ani);   // default
    s.snd = 0;
    s.ani = 0;
    s.screen = 0;
    // Memory now says 3 and the file 7; finding WNDJUMP=7 after the save shows that the changed
    // value stayed out of the file.
    s.wndJump = 3;         // never written back
    ASSERT_TRUE(s.Save(path));
    const std::string text = Squeezed(TempDir::Read(path));
    for (const char* kept : {"; the client's settings", "[FRAMEWORK]", "DataFrom=Framework.xml", "DataFrom=Game.xml",
                             "WNDJUMP=7", "CipherKey=00ff", "SND=0", "ANI=0", "SCREEN=0", "WNDTOP=2", "WNDFLASH=1"})
        EXPECT_NE(std::string::npos, text.find(kept)) << kept << "\n" << text;
    GameSettings again;
    ASSERT_TRUE(again.Load({path}));
    EXPECT_EQ(0, again.snd);
    EXPECT_EQ(7, again.wndJump);
    // The save goes through a side file that is renamed over the target, so none may be left
    // behind.
    EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
}

TEST(GameSettings, TheStateFolderFileReadsOverTheProgramsOne)
{
    TempDir dir;
    const std::string beside = dir.Write("bin/Config.ini", "[GAME]\nSND=0\nANI=0\n");
    const std::string state = dir.Write("state/Config.ini", "[GAME]\nANI=1\nWNDTOP=1\n");
    GameSettings s;
    // Later files win key by key: ANI is 0 in the first and 1 in the second, so 1 stays, while
    // SND=0 survives because the second file does not name it. A missing file is skipped as long
    // as another one reads.
    ASSERT_TRUE(s.Load({beside, state, dir / "missing.ini"}));
    EXPECT_EQ(0, s.snd);
    EXPECT_EQ(1, s.ani);
    EXPECT_EQ(1, s.wndTop);
    GameSettings none;
    // With no file read at all, Load() returns false and the defaults remain.
    EXPECT_FALSE(none.Load({dir / "missing.ini"}));
    EXPECT_EQ(1, none.snd);
}

TEST(GameSettings, AFileThatDoesNotReadIsNeverRewritten)
{
    TempDir dir;
    // One case has a line without "=", the other a zero byte. The second gives its length, 15,
    // because a string built from the bare literal would end at the zero byte, after 13
    // characters.
    const std::string cases[] = {
        std::string("[GAME]\nSND=1\nthis line is no setting\n[OTHER]\nA=1\n"),
        std::string("[GAME]\nSND=1\n\0\n", 15),
    };
    for (const std::string& bytes : cases) {
        const std::string path = dir.Write("Config.ini", bytes);
        GameSettings s;
        s.snd = 0;
        EXPECT_FALSE(s.Save(path));
        // The comparison is byte for byte, so a refused save may not even change spacing or line
        // ends.
        EXPECT_EQ(bytes, TempDir::Read(path));
    }
    // A missing file gives a new one with the five keys.
    GameSettings s;
    ASSERT_TRUE(s.Save(dir / "Config2.ini"));
    EXPECT_NE(std::string::npos, Squeezed(TempDir::Read(dir / "Config2.ini")).find("SCREEN=1"));
    // A byte order mark, blank lines, both comment signs, spaces around "=" and a CRLF line end
    // all still count as ini text.
    EXPECT_TRUE(LooksLikeIniText("\xEF\xBB\xBF\n[A]\n; c\n# c\nK = V\r\n\n"));
}

TEST(GameSettings, SavesGoToTheStateFolderWhenTheProgramsIsNotWritable)
{
    TempDir dir;
    const std::string state = dir / "state/vellmora/Config.ini";
    // The choice depends on the folder: the first one does not exist, so the state path is
    // returned. In the second call Config.ini itself is missing too, but its folder can take it.
    EXPECT_EQ(state, ChooseSettingsTarget(dir / "no-such-folder/Config.ini", state));
    EXPECT_EQ(dir / "Config.ini", ChooseSettingsTarget(dir / "Config.ini", state));
    // The state folder follows XDG_STATE_HOME.
    const char* oldState = std::getenv("XDG_STATE_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv; after that
    // oldState serves only to tell whether the variable was set, so that an unset one is unset
    // again at the end.
    const std::string keepState = oldState ? oldState : "";
    setenv("XDG_STATE_HOME", dir.Path().c_str(), 1);
    EXPECT_EQ(dir / "vellmora/Config.ini", SettingsFileInStateFolder());
    EXPECT_FALSE(std::filesystem::exists(dir / "vellmora")) << "named for reading, the folder was made";
    if (oldState)
        setenv("XDG_STATE_HOME", keepState.c_str(), 1);
    else
        unsetenv("XDG_STATE_HOME");
}

}  // namespace
