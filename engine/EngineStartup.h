#pragma once
// Engine start-up and shut-down, and the module and base folders against
// which relative paths are resolved.
//
// Paths are GBK texts; "\" and "/" are both separators and results use "/".
// A path with a leading separator is absolute; every other path is relative
// to the base folder (the executable's folder unless changed).

#include <cstdint>
#include <string>
#include <string_view>

constexpr uint32_t kEngineInterfaceVersion = 0x30001;

// EngineOptions flag bits.
constexpr uint8_t kEngineNoLogFile = 0x01;
constexpr uint8_t kEngineNoVersionLine = 0x04;
constexpr uint8_t kEngineStartSound = 0x10;
constexpr uint8_t kEngineStartFlash = 0x20;

// What the game fills at start-up for the engine.
struct EngineOptions {
  uint8_t flags = 0;
  const char* logName = nullptr;       // null or empty: the executable's name
  const char* soundLibrary = nullptr;  // null or empty: the default library
  int32_t flashArgument = 0;

  // Clears flag bits 0, 1, 2, 4 and 5 (bits 3, 6 and 7 are kept) and the
  // other fields.
  void Init() {
    flags &= static_cast<uint8_t>(~0x37u);
    logName = nullptr;
    soundLibrary = nullptr;
    flashArgument = 0;
  }
};

// Starts the engine: records the module and its folder (also made the base
// folder), opens the log (unless kEngineNoLogFile), writes the banner and
// the version line, starts the graphics pools and, when asked, the sound
// module, and seeds the random numbers. Answers 1, or 0 for a wrong
// interface version or a graphics pool failure.
int EngineStartup(uint32_t interfaceVersion, void* module, const EngineOptions* options, const char* banner);
// Writes the closing text, detaches every pack, unloads the sound module and
// closes the log.
void EngineShutdown(const char* closingText);
bool IsEngineStarted();

// The module recorded at start-up (null: the executable).
void* GetEngineInstance();
// Folder of a module's file without a trailing separator; null = the
// engine's module folder.
std::string GetModuleDir(void* module = nullptr);

std::string GetBaseDir();
// Null: the module folder; "": no base folder (relative paths stay
// relative); otherwise an absolute path naming an existing folder (trailing
// separators dropped). Answers 0 and keeps the old base otherwise.
int SetBaseDir(const char* path);

// Joins a relative path to a base and normalises it: "." segments and
// empty segments are dropped, ".." removes the last segment and is clamped
// at the root of an absolute base (a relative base keeps leading ".."), and
// every separator becomes "/". A relative path with a leading separator is
// absolute and is only normalised. With an empty base nothing is joined:
// only the separators are normalised. A null text counts as empty.
std::string JoinPath(std::string_view relative, std::string_view base);
std::string JoinPath(const char* relative, const char* base);
// JoinPath (path, base folder).
std::string ResolvePath(std::string_view path);
std::string ResolvePath(const char* path);

// A pseudo-random value from low to high, both reachable, in steps of
// (high - low) / 65535. Seeded at start-up; UI thread only.
float RandomFloat(float low, float high);
void SetRandomSeed(uint32_t seed);
