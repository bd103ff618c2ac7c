#pragma once
// ToDiskPath, also telling whether some level of the path is missing on
// disk (no entry of that name in any case), so that an open that creates
// nothing can skip the system call.
#include <string>
#include <string_view>

namespace platform {

std::string ResolveDiskPath(std::string_view gbkPath, bool* missingLevel);

}  // namespace platform
