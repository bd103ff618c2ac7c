#pragma once
// The data set the benchmarks read: $VM_DATA_DIR, else the program's bin/
// beside the benchmarks' own folder (build/<kind>/bin).
#include <cstdlib>
#include <string>

#include "platform/Process.h"

inline std::string BenchDataFolder()
{
    if (const char* env = std::getenv("VM_DATA_DIR"))
        return env;
    return platform::ExecutableDir() + "/../bin";
}
