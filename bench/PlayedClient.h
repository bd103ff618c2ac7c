#pragma once
// The headless vellmora program playing at the table server's play mode, for
// the benchmarks that measure it whole: the person's seat played on its
// screen through the automation channel (--auto-person), the scripted seats
// at the given pace, the web engine drawing the chat view and the page
// views the server names (or our own views, with the engine "own"). The
// build defines VM_PROGRAM (the program) and VM_SOURCE_ROOT (where the table
// server lies) for these benchmarks.
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/e2e/ProgramEnvironment.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/TempDir.h"

struct PlayOptions {
    bool recordFrames = false;         // the program's frame times in FrameTimes()
    std::string engine = "wpe";        // VM_WEB_ENGINE: "wpe", or "own" for our own views
    std::vector<std::string> server;   // more switches for the table server
};

class PlayedClient {
public:
    // Starts the server for `hands` hands of seed 3, then the program;
    // Started() tells whether the server came up (the program is started
    // only then).
    PlayedClient(int hands, const std::string& pace, const PlayOptions& options = {})
    {
        setenv("VM_SOURCE_DIR", VM_SOURCE_ROOT, 1);
        setenv("VM_CIPHER_KEY", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", 0);
        setenv("VM_CIPHER_IV", "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf", 0);
        const std::string socket = dir_ / "channel/vm.sock";
        std::vector<std::string> args = {"--play", "--auto-person", "--automation", socket, "--seed", "3",
                                         "--hands", std::to_string(hands), "--pace", pace, "--transcript",
                                         Transcript(), "--write-launch", "BENCHKEY", "--launch-dir", dir_ / "vellmora"};
        args.insert(args.end(), options.server.begin(), options.server.end());
        server_ = std::make_unique<protocol_test::TableServerProcess>(args);
        if (!Started())
            return;
        std::vector<std::string> more = {"VM_WEB_ENGINE=" + options.engine};
        if (options.recordFrames)
            more.push_back("VM_FRAME_TIMES=" + FrameTimes());
        client_ = std::make_unique<testing_support::ChildProgram>(
            e2e_test::ProgramEnvironment(dir_.Path(), socket, more), std::vector<std::string>{VM_PROGRAM, "BENCHKEY"});
    }

    bool Started() const { return server_->Port() > 0; }
    pid_t ClientPid() const { return client_->Pid(); }
    // Whether the program still runs (it closes when its link drops).
    bool ClientRunning() { return client_->Running(); }
    std::string Transcript() const { return dir_ / "transcript.jsonl"; }
    std::string FrameTimes() const { return dir_ / "frames.txt"; }

    // Reads what the server prints, `lineMs` at a time, until it reports the
    // hands played, it ends, or the seconds are up: `onHand` at each
    // settlement it reports ("HAND n ..."), `onLine` with every line,
    // `between` after each read. Answers the settlements seen.
    template <typename OnHand, typename Between>
    size_t Play(double seconds, int lineMs, OnHand onHand, Between between)
    {
        return Play(seconds, lineMs, onHand, between, [](const std::string&) {});
    }
    template <typename OnHand, typename Between, typename OnLine>
    size_t Play(double seconds, int lineMs, OnHand onHand, Between between, OnLine onLine)
    {
        size_t hands = 0;
        bool played = false;
        const double deadline = platform::MonotonicSeconds() + seconds;
        while (!played && server_->Poll() < 0 && platform::MonotonicSeconds() < deadline) {
            for (const std::string& line : server_->Lines(lineMs)) {
                onLine(line);
                if (line.rfind("HAND ", 0) == 0) {
                    ++hands;
                    onHand();
                }
                played = played || line.rfind("PLAYED ", 0) == 0;
            }
            between();
        }
        return hands;
    }

private:
    testing_support::TempDir dir_;
    std::unique_ptr<protocol_test::TableServerProcess> server_;
    std::unique_ptr<testing_support::ChildProgram> client_;
};
