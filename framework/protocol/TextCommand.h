#pragma once

#include <string>
#include <string_view>

// A text command: key "=>" argument; further "=>" pieces are ignored and an
// argument carrying several values separates them with "'" (each handler
// splits its own). Answers false for a text with fewer than two pieces.
bool SplitTextCommand(std::string_view text, std::string& key, std::string& argument);
