#pragma once
// Shared libraries of our own that the program loads at run time by file
// name (the audio library, the network link).

#include <string>

namespace platform {

using LibraryHandle = void*;

// Loads a library by path; a name without a folder is first looked for in
// the given folder (the executable's), then on the system's search path.
// Answers null on failure; the reason is in LastLibraryError().
LibraryHandle LoadLibrary(const std::string& path, const std::string& folder = std::string());
// A function of a loaded library by name, or null.
void* FindLibraryFunction(LibraryHandle library, const char* name);
void FreeLibrary(LibraryHandle library);
// The last loader error of this thread, or the empty text.
std::string LastLibraryError();

}  // namespace platform
