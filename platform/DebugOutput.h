#pragma once
// "Debugger output": diagnostic text for a developer, written to stderr
// (converted from GBK to UTF-8). Texts are written as given, without an
// added line end.

#include <functional>
#include <string_view>

namespace platform {

void DebugOutput(std::string_view gbkText);

// Routes debugger output to a sink instead of stderr (tests); an empty
// function restores stderr. Answers the previous sink.
using DebugOutputSink = std::function<void(std::string_view gbkText)>;
DebugOutputSink SetDebugOutputSink(DebugOutputSink sink);

}  // namespace platform
