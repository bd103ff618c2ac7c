#pragma once
// One scenario file played end to end: the local table server runs it
// against the headless vellmora program, reaching the client's screen
// through its automation channel. What is left to look at afterwards: both
// exit statuses, the server's transcript and the client's log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/AutomationClient.h"
#include "tests/e2e/ProgramEnvironment.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/framework/shell/ProgramRun.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempDir.h"

namespace e2e_test {

struct ScenarioRun {
    int client = -1;  // exit status; -1 still running when the time was up
    int server = -1;  // 0 every expectation held, 1 one failed, 2 set-up error
    std::string transcript;
    std::string log;  // the client's log (GBK text)
};

// A scenario file being played: the server and the client start at once,
// so several plays can run side by side (each in its own folder and with
// its own channel); Finish waits for them.
class ScenarioPlay {
public:
    explicit ScenarioPlay(const std::string& scenario)
        : socket_(dir_ / "channel/vm.sock"),
          server_(scenario, dir_ / "transcript.json",
                  {"--write-launch", "SCNKEY", "--launch-dir", dir_ / "vellmora", "--automation", socket_})
    {
        if (server_.Port() != 0)
            client_ = std::make_unique<testing_support::ChildProgram>(
                ProgramEnvironment(dir_.Path(), socket_, {"VM_LOG_DIR=" + dir_.Path()}),
                std::vector<std::string>{ProgramPath(), "SCNKEY"});
    }

    // Waits for the client, then for the server, within the play's one
    // deadline (counted from its start).
    ScenarioRun Finish()
    {
        ScenarioRun run;
        if (!client_)
            return run;
        run.client = client_->Wait(deadline_.Left());
        client_.reset();
        deadline_.Until([&] { return server_.Poll() >= 0; });
        run.server = server_.Poll();
        run.transcript = testing_support::TempDir::Read(dir_ / "transcript.json");
        run.log = program_run::RunLog(dir_.Path());
        return run;
    }

private:
    const testing_support::Deadline deadline_{300};
    testing_support::TempDir dir_;
    std::string socket_;
    protocol_test::TableServerProcess server_;
    std::unique_ptr<testing_support::ChildProgram> client_;
};

// Plays tests/scenarios/<scenario> to its end.
inline ScenarioRun RunScenario(const std::string& scenario)
{
    return ScenarioPlay(scenario).Finish();
}

// The frames a scenario file expects from the client, each checked as it
// comes: four for the handshake and one per "expect" line, a block's lines
// once for every use of it.
inline size_t ExpectedClientFrames(const std::string& scenario)
{
    std::ifstream in(protocol_test::SourceDir() + "/tests/scenarios/" + scenario);
    std::map<std::string, size_t> blocks;
    std::string defining;
    size_t frames = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        const size_t count = verb == "handshake" ? 4 : verb == "expect" ? 1 : blocks.count(verb) ? blocks[verb] : 0;
        if (verb == "define")
            words >> defining;
        else if (verb == "end")
            defining.clear();
        else if (!defining.empty())
            blocks[defining] += count;
        else
            frames += count;
    }
    return frames;
}

// The frames the client sent, as the server's transcript lists them.
inline size_t ClientFrames(const std::string& transcript)
{
    size_t frames = 0;
    for (size_t at = transcript.find("\"dir\": \"C>S\""); at != std::string::npos;
         at = transcript.find("\"dir\": \"C>S\"", at + 1))
        ++frames;
    return frames;
}

// What every played scenario must show: the server's verdict, a clean exit
// of the client, and a transcript with no frame beyond those expected.
inline void ExpectPassed(const ScenarioRun& run, const std::string& scenario)
{
    const size_t shown = std::min<size_t>(run.transcript.size(), 2000);
    EXPECT_EQ(0, run.server) << run.transcript.substr(run.transcript.size() - shown);
    EXPECT_NE(std::string::npos, run.transcript.find("\"verdict\": \"pass\""));
    EXPECT_EQ(0, run.client) << "the client ends cleanly after the server ends the connection";
    EXPECT_EQ(ExpectedClientFrames(scenario), ClientFrames(run.transcript));
}

}  // namespace e2e_test
