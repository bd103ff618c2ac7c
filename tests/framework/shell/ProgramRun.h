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

#include "tests/support/ChildProgram.h"

namespace program_run {

inline std::string Program() { return std::string(std::getenv("VM_DATA_DIR")) + "/vellmora"; }

// Runs the program with the extra environment; answers its exit status (a
// program still running after five minutes is stopped).
inline int RunProgram(const std::vector<std::string>& env, const std::vector<std::string>& args)
{
    testing_support::ChildProgram program(env, args);
    return program.Wait(300);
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
