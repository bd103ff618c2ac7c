#pragma once
// Running the vellmora program as a user starts it, for tests: the program
// beside the data set, started with extra environment, and the logs it wrote
// in the folder the test gave it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/AutomationClient.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempDir.h"

namespace program_run {

inline std::string Program() { return std::string(std::getenv("VM_DATA_DIR")) + "/vellmora"; }

// Runs the program with the extra environment; answers its exit status (a
// program still running after five minutes, stretched by the run's time
// scale, is stopped).
inline int RunProgram(const std::vector<std::string>& env, const std::vector<std::string>& args)
{
    testing_support::ChildProgram program(env, args);
    return program.Wait(testing_support::Scaled(300));
}

// Runs the program against a scenario of the table server until the server
// awaits its close (its transcript says so), then tells it to go through
// its automation channel (in the folder `dir`), as a player closes the
// window; answers its exit status, -1 when it did not end within the one
// deadline a fault only reaches.
inline int RunUntilTheServerAwaitsTheClose(std::vector<std::string> env, const std::vector<std::string>& args,
                                           const std::string& dir, const std::string& transcript)
{
    const testing_support::Deadline deadline(300);
    const std::string socket = dir + "/channel/vm.sock";
    env.push_back("VM_AUTOMATION=" + socket);
    testing_support::ChildProgram program(env, args);
    e2e_test::AutomationClient channel;
    const bool awaited = channel.Connect(socket, deadline.Left()) && deadline.Until([&] {
        return program.Wait(0) >= 0 ||
               testing_support::TempDir::Read(transcript).find("\"event\": \"awaiting-close\"") != std::string::npos;
    });
    if (awaited && program.Wait(0) < 0)
        channel.Ask("close", deadline.Left());
    return program.Wait(deadline.Left());
}

// The logs a run wrote in its own folder (the program's VM_LOG_DIR), as
// one text in the order they were started ("vellmora~1.log" before
// "vellmora~2.log": a long run starts new files).
inline std::string RunLog(const std::string& folder)
{
    std::vector<std::pair<long, std::filesystem::path>> logs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("vellmora~", 0) == 0 && name.size() > 13 && name.ends_with(".log"))
            logs.emplace_back(std::atol(name.c_str() + 9), entry.path());
    }
    std::sort(logs.begin(), logs.end());
    std::string text;
    for (const auto& [counter, path] : logs) {
        std::ifstream in(path, std::ios::binary);
        text.append(std::istreambuf_iterator<char>(in), {});
    }
    return text;
}

} // namespace program_run
