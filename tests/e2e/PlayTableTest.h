#pragma once
// A test of the program at the table server's play mode, driven through its
// automation channel: both started in a folder of their own, the screen
// read by dumps, the server's transcript read by events. Every wait on the
// screen ends once the program has ended: a program that is gone shows
// nothing more. VM_E2E_SHOTS=FOLDER keeps the pictures a test takes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/e2e/AutomationClient.h"
#include "tests/e2e/ProgramEnvironment.h"
#include "tests/e2e/ScreenDump.h"
#include "tests/e2e/TranscriptFields.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempDir.h"

namespace e2e_test {

class PlayTableTest : public ::testing::Test {
protected:
    using Wanted = std::function<bool(const ScreenDump&)>;

    std::string Socket() const { return dir / "channel/vm.sock"; }
    std::string Transcript() const { return dir / "transcript.jsonl"; }

    // The server's play mode with the options (its transcript and the launch
    // block under `key` in this folder), then the program (the build's, or
    // the one named) with its channel, its environment added to with `env`.
    // The first hand of a play without a tournament waits for the person:
    // unless `pressStart` is false (or the server plays the person's seat),
    // 开始 is pressed once it shows, as a person does. False when the server
    // does not listen, the channel does not answer (the program ended
    // first, or within kStartSeconds) or no start button showed.
    bool StartPlay(const std::string& key, const std::vector<std::string>& options,
                   const std::vector<std::string>& env = {}, bool connect = true,
                   const std::string& program = ProgramPath())
    {
        std::vector<std::string> args = {"--play", "--transcript", Transcript(), "--write-launch", key,
                                         "--launch-dir", dir / "vellmora"};
        args.insert(args.end(), options.begin(), options.end());
        server = std::make_unique<protocol_test::TableServerProcess>(args);
        if (server->Port() <= 0)
            return false;
        client = std::make_unique<testing_support::ChildProgram>(ProgramEnvironment(dir.Path(), Socket(), env),
                                                                 std::vector<std::string>{program, key});
        if (!connect)
            return true;
        const testing_support::Deadline started(kStartSeconds);
        bool connected = false;
        while (!connected && client->Running() && !started.Passed())
            connected = channel.Connect(Socket(), 1);
        const auto given = [&options](const char* option) {
            return std::find(options.begin(), options.end(), option) != options.end();
        };
        if (!connected || !pressStart || given("--match") || given("--auto-person"))
            return connected;
        if (!WaitFor("KW_BTN_START_GAME", [](const ScreenDump& s) { return s.Shown("KW_BTN_START_GAME"); })
                 .Shown("KW_BTN_START_GAME"))
            return false;
        return channel.AskLast("click KW_BTN_START_GAME").rfind("ok", 0) == 0;
    }

    virtual ScreenDump Dump(const std::string& keywords) { return ReadDump(channel.Ask("dump " + keywords)); }

    // Dumps until the screen shows what is wanted, the program has ended
    // or the time is up; the last screen seen. The time (waitSeconds
    // unless given) is what a quiet machine needs at most, stretched by the
    // run's time scale and never past the test's own deadline: it ends a
    // hang, and a wait that passes ends as soon as the screen shows it.
    ScreenDump WaitFor(const std::string& keywords, const Wanted& wanted, double seconds = -1)
    {
        const testing_support::Deadline deadline(seconds < 0 ? waitSeconds : seconds);
        for (;;) {
            // Asked before the dump: a program that had ended by then
            // answers that dump with nothing.
            const bool running = client && client->Running();
            const ScreenDump screen = Dump(keywords);
            if (wanted(screen) || !running || !screen.answered || deadline.Passed() || testDeadline.Passed())
                return screen;
            usleep(50000);
        }
    }

    // The same, failing the test when the screen never showed `what`. Once
    // one such wait has given up (the test has failed), the waits after it
    // look once: a program that hangs costs the test one wait's time, not
    // every wait's.
    ScreenDump WaitFor(const std::string& what, const std::string& keywords, const Wanted& wanted,
                       double seconds = -1)
    {
        const ScreenDump screen = WaitFor(keywords, wanted, gaveUp ? 0 : seconds);
        if (!wanted(screen)) {
            ADD_FAILURE() << "gave up waiting for " << what
                          << (testDeadline.Passed() ? " (the test's own deadline passed)" : "");
            gaveUp = true;
        }
        return screen;
    }

    void Click(const std::string& keyword) { ASSERT_EQ("ok", channel.AskLast("click " + keyword).substr(0, 2)); }

    // A picture of the window now as `name`.png in the test's folder, kept
    // in VM_E2E_SHOTS too when that names a folder; its path.
    std::string Shot(const std::string& name)
    {
        const std::string shot = dir / (name + ".png");
        EXPECT_EQ("ok", channel.AskLast("shot " + shot));
        Keep(shot, name);
        return shot;
    }

    // The picture kept in VM_E2E_SHOTS as `name`.png when that names a folder.
    static void Keep(const std::string& shot, const std::string& name)
    {
        if (const char* keep = std::getenv("VM_E2E_SHOTS"); keep != nullptr && *keep != '\0') {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(shot, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // The transcript's event lines of the kind.
    std::vector<std::string> Events(const std::string& event) const
    {
        return LinesWith(Transcript(), "\"event\": \"" + event + "\"");
    }

    // Seconds a quiet machine needs at most (the run's time scale stretches
    // them): the program's start to its channel, a wait where the test
    // names none, and the whole test, past which no wait goes on.
    static constexpr double kStartSeconds = 300, kTestSeconds = 900;
    double waitSeconds = 120;
    const testing_support::Deadline testDeadline{kTestSeconds};
    bool gaveUp = false;       // a wait for what the test needed gave up
    bool pressStart = true;    // StartPlay presses the first hand's 开始
    testing_support::TempDir dir;
    std::unique_ptr<protocol_test::TableServerProcess> server;
    std::unique_ptr<testing_support::ChildProgram> client;
    AutomationClient channel;
};

}  // namespace e2e_test
