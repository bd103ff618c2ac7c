#pragma once
// Running the vellmora program as a user starts it, for tests: the program
// beside the data set, started with extra environment, and the newest log
// it wrote.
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

// The newest log file beside the program, as text.
inline std::string NewestLog()
{
    std::filesystem::path newest;
    auto when = std::filesystem::file_time_type::min();
    for (const auto& entry : std::filesystem::directory_iterator(std::getenv("VM_DATA_DIR"))) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("vellmora~", 0) == 0 && entry.last_write_time() >= when) {
            when = entry.last_write_time();
            newest = entry.path();
        }
    }
    std::ifstream in(newest, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace program_run
