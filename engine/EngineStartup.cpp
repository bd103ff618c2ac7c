/*
 * Brings the engine's services up and takes them down again, around one shared EngineState.
 * Start-up opens the log before graphics, sound and flash so that their failures can be logged,
 * and shut-down gives the log up last. ResolvePath joins a path to the base folder that start-up
 * or SetBaseDir stored, and JoinPath does the normalising. RandomFloat advances the seed in the
 * same state, without the lock.
 */
#include "engine/EngineStartup.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/LogFile.h"
#include "engine/SoundModule.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/resources/FileAccess.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/TextCodec.h"

namespace {

// The engine's process-wide state.
struct EngineState {
  std::mutex lock;  // guards the folders, which any thread may read
  void* instance = nullptr;
  std::string moduleDir;
  std::string baseDir;
  bool baseDirSet = false;  // until start-up or SetBaseDir, the executable's folder
  bool started = false;
  std::unique_ptr<LogFile> log;
  uint32_t seed = 0;
};

// Built on first use, so a call from another file's static initialiser finds it ready.
EngineState& State() {
  static EngineState state;
  return state;
}

// The flash start-up hook: nothing to start in this system.
int FlashStartup(int32_t) { return 1; }

std::string FolderOfModule(void* module) {
  std::string path = platform::ModulePath(module);
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  // A module directly under the root, such as "/game", gives "/" and not an empty folder.
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

int EngineStartup(uint32_t interfaceVersion, void* module, const EngineOptions* options, const char* banner) {
  // A wrong version returns before any state is touched.
  if (interfaceVersion != kEngineInterfaceVersion) return 0;
  EngineOptions defaults;
  // Null options mean flags of 0: a log and a version line, but no sound and no flash.
  const EngineOptions& opts = options ? *options : defaults;
  EngineState& state = State();
  {
    std::lock_guard<std::mutex> guard(state.lock);
    state.instance = module;
    state.moduleDir = FolderOfModule(module);
    // Each start-up resets the base folder, so a SetBaseDir call has to come after it to last.
    state.baseDir = state.moduleDir;
    state.baseDirSet = true;
  }
  // A second start-up without shut-down replaces the log.
  InstallEngineLog(nullptr);
  // InstallEngineLog waits for a line that is being written, so no WriteLog call is still using
  // the log destroyed here.
  state.log.reset();
  if (!(opts.flags & kEngineNoLogFile)) {
    auto log = std::make_unique<LogFile>();
    // Naming 0 gives numbered files; each line is flushed at once and nothing is echoed to the
    // console.
    if (log->Open(module, opts.logName, 0, 1, 0)) {
      state.log = std::move(log);
      InstallEngineLog(state.log.get());
    } else {
      // The run goes on without a log; whoever reads the terminal learns
      // why, and where a log would go.
      std::fprintf(stderr,
                   "No log file could be made in %s: this run keeps no log. Set XDG_STATE_HOME or HOME (the "
                   "log then goes to its vellmora state folder), or VM_LOG_DIR to a writable folder.\n",
                   platform::GbkToUtf8(log->Folder().empty() ? std::string("the current folder") : log->Folder())
                       .c_str());
    }
  }
  if (banner && *banner) WriteLog(kLogToFile, "%s", banner);
  if (!(opts.flags & kEngineNoVersionLine)) WriteLog(kLogToFile, "Version: %d.%d.%d(Build%d)", 3, 1, 0, 20110331);
  if (!StartGraphics()) {
    WriteLog(kLogToFile, "Can't init graph system.");
    return 0;
  }
  // A sound failure is logged and start-up goes on, while a graphics or flash failure answers 0.
  if (opts.flags & kEngineStartSound) {
    // A null or empty name loads the sound module's default library.
    if (!InitSound(opts.soundLibrary, 44100)) WriteLog(kLogToFile, "Can't init sound system.");
  }
  if ((opts.flags & kEngineStartFlash) && !FlashStartup(opts.flashArgument)) {
    WriteLog(kLogToFile, "Can't init flash system.");
    return 0;
  }
  // This replaces any earlier seed, so a repeatable sequence needs SetRandomSeed after start-up.
  state.seed = platform::TickCount();
  state.started = true;
  return 1;
}

void EngineShutdown(const char* closingText) {
  EngineState& state = State();
  // Written first, while the log is still installed; it also stays installed while the packs and
  // the sound module go.
  if (closingText && *closingText) WriteLog(kLogToFile, "%s", closingText);
  DetachAllPacks();
  UnloadSound();
  InstallEngineLog(nullptr);
  if (state.log) {
    state.log->Close();
    state.log.reset();
  }
  state.started = false;
}

bool IsEngineStarted() { return State().started; }

void* GetEngineInstance() { return State().instance; }

std::string GetModuleDir(void* module) {
  if (module) return FolderOfModule(module);
  EngineState& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  return state.moduleDir.empty() ? platform::ExecutableDir() : state.moduleDir;
}

std::string GetBaseDir() {
  EngineState& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  // The flag marks an unset base, not an empty text: after SetBaseDir("") the base is empty on
  // purpose.
  return state.baseDirSet ? state.baseDir : platform::ExecutableDir();
}

int SetBaseDir(const char* path) {
  EngineState& state = State();
  if (!path) {
    // GetModuleDir takes the same non-recursive mutex, so it must be called before the guard below
    // or the thread would deadlock.
    std::string moduleDir = GetModuleDir(nullptr);
    std::lock_guard<std::mutex> guard(state.lock);
    state.baseDir = moduleDir;
    state.baseDirSet = true;
    return 1;
  }
  if (!*path) {
    std::lock_guard<std::mutex> guard(state.lock);
    state.baseDir.clear();
    state.baseDirSet = true;
    return 1;
  }
  if (!platform::IsAbsolutePath(path)) return 0;
  // With an empty base JoinPath only changes separators, so "\game\data\" becomes "/game/data/"
  // and the loop below drops the last "/".
  std::string folder = JoinPath(path, "");
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (!platform::DirectoryExists(folder)) return 0;
  std::lock_guard<std::mutex> guard(state.lock);
  state.baseDir = folder;
  state.baseDirSet = true;
  return 1;
}

std::string JoinPath(std::string_view relative, std::string_view base) {
  std::string rel = platform::GbkReplaceSeparators(relative, '/');
  if (base.empty()) return rel;
  const bool absolute = !rel.empty() && rel[0] == '/';
  // An absolute path replaces the base by the root, so the base's segments never enter the result.
  std::string start = absolute ? std::string("/") : platform::GbkReplaceSeparators(base, '/');
  const bool rooted = !start.empty() && start[0] == '/';

  // Segments of the base, then of the relative path, resolved one by one.
  std::vector<std::string> segments;
  auto walk = [&](const std::string& text) {
    size_t pos = 0;
    while (pos <= text.size()) {
      size_t end = text.find('/', pos);
      if (end == std::string::npos) end = text.size();
      std::string part = text.substr(pos, end - pos);
      pos = end + 1;
      if (part.empty() || part == ".") continue;
      if (part == "..") {
        // From the base "../a", the path "../../b" first removes "a", then adds a second ".." and
        // gives "../../b". From the base "/a" the same path gives "/b".
        if (!segments.empty() && segments.back() != "..") {
          segments.pop_back();
        } else if (!rooted) {
          segments.push_back(part);  // a relative base keeps climbing
        }                            // an absolute one stops at the root
        continue;
      }
      segments.push_back(part);
    }
  };
  walk(start);
  walk(rel);
  std::string result = rooted ? "/" : "";
  for (size_t i = 0; i < segments.size(); ++i) {
    if (i) result += '/';
    result += segments[i];
  }
  return result;
}

std::string JoinPath(const char* relative, const char* base) {
  return JoinPath(std::string_view(relative ? relative : ""), std::string_view(base ? base : ""));
}

std::string ResolvePath(std::string_view path) { return JoinPath(path, GetBaseDir()); }

std::string ResolvePath(const char* path) { return ResolvePath(std::string_view(path ? path : "")); }

float RandomFloat(float low, float high) {
  uint32_t& seed = State().seed;
  // The product wraps modulo 2^32 and the upper 16 bits become the value. From seed 0 the next
  // seed is 2531011, whose upper half is 38, so RandomFloat(0, 1) answers 38/65535, about 0.00058.
  seed = seed * 214013u + 2531011u;
  return low + (high - low) * static_cast<float>(seed >> 16) * (1.0f / 65535.0f);
}

void SetRandomSeed(uint32_t seed) { State().seed = seed; }
