#pragma once
// The engine's own processes - its web processes and its network process -
// are children of this program. They end by themselves when the program
// goes, unless they are stopped (a stopped process never sees its program
// go, and would stay behind for good): at the program's end they are killed,
// stopped or not, and so they are when a signal ends the program.
#include <sys/types.h>

#include <vector>

// The engine's processes among this program's children.
std::vector<pid_t> EngineProcesses();
// Kills each of them.
void EndEngineProcesses();
// Has them killed when the program ends: at its exit, and at SIGTERM,
// SIGINT, SIGHUP and SIGQUIT. Where such a signal keeps its default action
// the processes are killed and the signal then ends the program as it would
// have; where the program handles it itself (an orderly close), the stopped
// ones are killed at once, at every such signal, and the handler is then
// called, its exit killing the rest. A signal the program ignores is left
// alone. Installed once; a handler the program installs afterwards replaces
// this one for its signal (its exit still kills them all).
void EndEngineProcessesWithTheProgram();
