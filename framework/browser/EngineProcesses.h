#pragma once
// The engine's own processes - its web processes and its network process -
// are children of this program. They end by themselves when the program
// goes, unless they are stopped (a stopped process never sees its program
// go, and would stay behind for good): at the program's end they are killed,
// stopped or not.
#include <sys/types.h>

#include <vector>

// The engine's processes among this program's children.
std::vector<pid_t> EngineProcesses();
// Kills each of them.
void EndEngineProcesses();
