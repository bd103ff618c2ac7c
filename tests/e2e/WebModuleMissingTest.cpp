// The program without the web engine: it links none of the engine's
// libraries, and with the engine's module gone from its folder it starts,
// says once that the engine cannot start, and draws the chat itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tests/e2e/PlayTableTest.h"
#include "tests/framework/shell/ProgramRun.h"

namespace {

using e2e_test::ScreenDump;
using e2e_test::U;

// The shared libraries a program names (readelf's view); empty when it
// cannot be read.
std::string NeededLibraries(const std::string& program)
{
    std::string out;
    if (FILE* pipe = popen(("readelf -d '" + program + "' 2>/dev/null").c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, pipe))
            if (std::strstr(line, "(NEEDED)"))
                out += line;
        pclose(pipe);
    }
    return out;
}

class WebModuleMissingTest : public e2e_test::PlayTableTest {};

TEST_F(WebModuleMissingTest, TheProgramStartsAndDrawsTheChatItself)
{
    const std::string needed = NeededLibraries(e2e_test::ProgramPath());
    ASSERT_NE(std::string::npos, needed.find("libc.so")) << "readelf did not read the program";
    for (const char* engine : {"libWPEWebKit", "libwpe-", "libWPEBackend", "libsoup", "libwayland"})
        EXPECT_EQ(std::string::npos, needed.find(engine)) << "the program links " << engine;

    // The program's folder without the module: the program itself, and the
    // data set and the audio library through links.
    const std::filesystem::path bin = dir / "bin";
    std::filesystem::create_directories(bin);
    const std::filesystem::path data = std::getenv("VM_DATA_DIR");
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name == "libvmweb.so")
            continue;
        if (name == "vellmora")
            std::filesystem::copy_file(entry.path(), bin / name);
        else
            std::filesystem::create_symlink(entry.path(), bin / name);
    }
    ASSERT_TRUE(StartPlay("NOWEBKEY", {"--seed", "5", "--pace", "0.3", "--turn-seconds", "120"},
                          {"VM_WEB_ENGINE=wpe", "VM_LOG_DIR=" + dir.Path()}, true, (bin / "vellmora").string()));
    const std::string greeting = U(u8"东风客说:大家好，祝各位好运！/12e");
    const ScreenDump chat = WaitFor("", [&greeting](const ScreenDump& s) { return s.ChatHas(greeting); });
    EXPECT_TRUE(chat.ChatHas(greeting));
    EXPECT_EQ("ok", channel.AskLast("close"));
    EXPECT_EQ(0, client->Wait(testing_support::Scaled(120)));
    const std::string log = program_run::RunLog(dir.Path());
    const std::string said = "the web engine cannot start (its module libvmweb.so did not load";
    const size_t at = log.find(said);
    EXPECT_NE(std::string::npos, at) << log.substr(0, 3000);
    EXPECT_EQ(std::string::npos, log.find(said, at + 1)) << "said more than once";
}

}  // namespace
