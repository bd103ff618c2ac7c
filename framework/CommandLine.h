#pragma once
// The launcher's command line: the program path, the launch key and an
// optional mode word.
#include <string>
#include <vector>

// Splits one whole command line into words. Spaces separate words outside
// quotes; a double quote opens or closes a quoted stretch (the quote itself
// is not kept); inside quotes a tilde escapes the next double quote or
// tilde. After an escape the scanner stays in the escaped state, where a
// space separates words as outside quotes and other characters are kept,
// until the next double quote or tilde returns it to the quoted state.
// Outside quotes a tilde is an ordinary character. Null or empty: no words.
std::vector<std::string> SplitCommandLine(const char* text);

// The process's command line as words: VM_CMDLINE, when set, is one whole
// line for SplitCommandLine; otherwise argv as given.
std::vector<std::string> ProcessCommandLine();
// Records argv for ProcessCommandLine (the program's entry calls it once).
void SetProcessArguments(int argc, char** argv);

// The mode word that starts the client without launch data or connection.
inline constexpr const char kReplayModeWord[] = "REPLAYMODE";
