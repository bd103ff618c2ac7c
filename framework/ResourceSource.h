#pragma once
// One resource set of the program: a password pack when it can be attached,
// else a loose resource index on disk, then a preload of what it listed.
#include <string>

// Attaches the pack (resolved against the base folder) with the password
// and reads the index named indexInPack from it, or, when the pack does not
// attach, reads the loose index file; then preloads. 1 on success; each
// failure writes its log line and answers 0:
//   "Loading resources <pack> failure!"               the pack's index
//   "Loading resources configuration <path> failure!"  the loose index
//   "Loading resources data failure!"                  the preload
int LoadResourceSource(const char* packName, const char* indexInPack, const char* looseIndex,
                       const std::string& password);

// The preload's progress message number.
inline constexpr unsigned kPreloadProgressMessage = 1124;
