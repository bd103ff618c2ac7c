/*
 * Loads the audio library at run time and plays effects and streams through a table of its
 * functions. One process-wide state holds the library handle, the table and the file data that
 * streams still read from. InitSound has to succeed before a load can; until then loads and plays
 * answer 0. Loads take their bytes through SoundSource, from the caller's memory or from a file:
 * an effect drops the file data once its sample is made, a stream keeps it until FreeStream or
 * UnloadSound.
 */
#include "engine/SoundModule.h"

#include <cmath>
#include <list>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/SoundLibraryTable.h"
#include "engine/resources/FileAccess.h"

namespace {

// Given to SampleLoad and SampleCreate alike, so a decoded effect has the same limit as one loaded
// directly.
constexpr uint32_t kMaxPlaybacks = 4;

// Ties a stream to the file data it reads from. The module owns data and must not free it before
// the stream is gone.
struct KeptStream {
  SoundHandle stream;
  unsigned char* data;
};

struct SoundState {
  platform::LibraryHandle library = nullptr;
  bool noSound = false;
  SoundLibraryTable fn;
  std::list<KeptStream> kept;  // newest first
};

// Built at the first call, so it is ready even for code that runs during static initialisation.
SoundState& State() {
  static SoundState state;
  return state;
}

bool Loaded() { return State().library != nullptr; }

// The data of a load: the caller's block, or the whole file read here.
struct SoundSource {
  // Points at the caller's block or at fileBuffer; only the latter is ever freed here.
  const void* data = nullptr;
  uint32_t size = 0;
  unsigned char* fileBuffer = nullptr;  // owned when read from a file

  // False without a playing library (nothing is read then) or when the
  // data cannot be had.
  bool Open(const void* source, uint32_t givenSize) {
    // On the no-sound device loads stop here as well, so they answer 0 without touching the file
    // or logging a failure.
    if (!State().library || State().noSound || !source) return false;
    if (givenSize != 0) {
      data = source;
      size = givenSize;
      return true;
    }
    fileBuffer = LoadFile(static_cast<const char*>(source), &size);
    data = fileBuffer;
    // An empty file counts as a failure, and its buffer is given back at once.
    if (fileBuffer && size != 0) return true;
    Free();
    return false;
  }
  // There is no destructor to do this: whoever opened the source must call Free or, as LoadStream
  // does, pass fileBuffer on to a new owner.
  void Free() {
    FreeFileBuffer(fileBuffer);
    fileBuffer = nullptr;
  }
};

void LogEffectFailure(const void* source, uint32_t size) {
  if (size != 0) {
    WriteLog(kLogToFile, "Can't load effect. memory size = %u.", size);
  } else {
    WriteLog(kLogToFile, "Can't load effect. filename = %s.", static_cast<const char*>(source));
  }
}

// Decodes data the library does not take as a sample and makes a sample of
// it with the decoded format and the full decoded length.
SoundHandle DecodeEffect(const SoundSource& src, const void* source, uint32_t size) {
  SoundLibraryTable& fn = State().fn;
  SoundHandle stream = fn.StreamCreateFile(1, src.data, 0, src.size, kVmAudioDecode);
  if (!stream) return 0;
  VmAudioChannelInfo info{};
  const uint64_t length = fn.ChannelGetLength(stream);
  // The length must fit the 32-bit byte count below, and 0xFFFFFFFF itself is left out because
  // ChannelGetData uses that value as its error answer.
  if (!fn.ChannelGetInfo(stream, &info) || length == 0 || length >= 0xFFFFFFFFull) {
    fn.StreamFree(stream);
    LogEffectFailure(source, size);
    return 0;
  }
  const uint32_t bytes = static_cast<uint32_t>(length);
  // SampleCreate hands out the memory to fill, and SampleCreateDone then turns it into the sample,
  // so the decoding has to happen between the two calls.
  auto* buffer = static_cast<unsigned char*>(
      fn.SampleCreate(bytes, info.freq, info.chans, kMaxPlaybacks, info.flags | kVmAudioOverVolume));
  if (!buffer) {
    WriteLog(kLogToFile, "Can't create sound effect: Not enough memory.");
    fn.StreamFree(stream);
    return 0;
  }
  uint32_t filled = 0;
  while (filled < bytes) {
    uint32_t got = fn.ChannelGetData(stream, buffer + filled, bytes - filled);
    // Stops on an error, at the end of the data, or on a count larger than the room left, which
    // would carry filled past the buffer.
    if (got == 0xFFFFFFFFu || got == 0 || got > bytes - filled) break;
    filled += got;
  }
  fn.StreamFree(stream);
  // Called after a short read too, since it yields the handle needed to free the unfinished
  // sample.
  SoundHandle sample = fn.SampleCreateDone();
  if (!sample || filled != bytes) {
    // A short read leaves silence at the end: refuse the effect rather than play it cut.
    if (sample) fn.SampleFree(sample);
    LogEffectFailure(source, size);
    return 0;
  }
  return sample;
}

}  // namespace

int InitSound(const char* library, int sampleRate) {
  SoundState& s = State();
  // A second call keeps the running library and ignores the new name and rate; UnloadSound must
  // come first to change them.
  if (s.library) return 1;
  const std::string name = (library && *library) ? library : kDefaultSoundLibrary;
  platform::LibraryHandle handle = platform::LoadLibrary(name, GetBaseDir());
  if (!handle) {
    WriteLog(kLogToFile, "Can't load sound module %s.", name.c_str());
    return 0;
  }
  SoundLibraryTable fn;
  auto version = reinterpret_cast<VmAudioGetVersionFn>(
      platform::FindLibraryFunction(handle, "VmAudio_GetVersion"));
  // The upper 16 bits must match: 0x02030405 gives 0x0203 and passes, 0x02040000 gives 0x0204 and
  // fails. The version is checked before the rest is bound.
  if (!version || (version() >> 16) != 0x0203 || !fn.Bind(handle)) {
    WriteLog(kLogToFile, "Incorrect sound module %s version.", name.c_str());
    platform::FreeLibrary(handle);
    return 0;
  }
  const uint32_t rate = sampleRate > 0 ? static_cast<uint32_t>(sampleRate) : 44100u;
  s.noSound = false;
  if (!fn.Init(kVmAudioDefaultDevice, rate, 0, nullptr, nullptr)) {
    // The one word a player without a sound device gets, on the terminal too.
    WriteLog(kLogToFileAndDebugger, "Sound system init failed, using no sound.");
    fn.Init(kVmAudioNoSoundDevice, rate, 0, nullptr, nullptr);
    s.noSound = true;
  }
  fn.SetConfig(kVmAudioConfigSampleVolume, 100);
  fn.SetConfig(kVmAudioConfigStreamVolume, 100);
  // The state takes the table and handle only now, so a failed start leaves no half-loaded library
  // behind.
  s.fn = fn;
  s.library = handle;
  return 1;
}

int UnloadSound() {
  SoundState& s = State();
  if (s.library) {
    // The order matters: the library is stopped and freed while its code is still loaded, the
    // table is then cleared because its pointers lead into unloaded code, and the stream data goes
    // last, when nothing can read it any more.
    s.fn.Stop();
    s.fn.Free();
    platform::FreeLibrary(s.library);
    s.library = nullptr;
    s.fn = SoundLibraryTable{};
    for (KeptStream& kept : s.kept) FreeFileBuffer(kept.data);
    s.kept.clear();
  }
  return 1;
}

bool IsSoundLoaded() { return Loaded(); }
bool IsNoSoundDevice() { return Loaded() && State().noSound; }

SoundHandle LoadEffect(const void* source, uint32_t size) {
  SoundState& s = State();
  SoundSource src;
  if (!src.Open(source, size)) return 0;
  SoundHandle sample = s.fn.SampleLoad(1, src.data, 0, src.size, kMaxPlaybacks, kVmAudioOverVolume);
  if (!sample) sample = DecodeEffect(src, source, size);
  src.Free();
  return sample;
}

void FreeEffect(SoundHandle sample) {
  if (Loaded()) State().fn.SampleFree(sample);
}

namespace {
EffectWatcher g_watcher = nullptr;
void* g_watcherContext = nullptr;

// Runs before the check for a loaded library, so the watcher also hears of plays that stay silent;
// handle 0 is not reported.
void TellWatcher(SoundHandle sample) {
  if (g_watcher && sample) g_watcher(sample, g_watcherContext);
}
}  // namespace

void SetEffectWatcher(EffectWatcher watcher, void* context) {
  g_watcher = watcher;
  g_watcherContext = context;
}

SoundHandle PlayEffect(SoundHandle sample) {
  TellWatcher(sample);
  if (!Loaded()) return 0;
  SoundLibraryTable& fn = State().fn;
  SoundHandle channel = fn.SampleGetChannel(sample, 0);
  if (!channel) return 0;
  fn.ChannelPlay(channel, 1);
  return channel;
}

SoundHandle PlayEffectEx(SoundHandle sample, int volume, int pan, float factor, int loop) {
  TellWatcher(sample);
  if (!Loaded()) return 0;
  SoundLibraryTable& fn = State().fn;
  VmAudioSampleInfo info{};
  if (!fn.SampleGetInfo(sample, &info)) return 0;
  SoundHandle channel = fn.SampleGetChannel(sample, 0);
  if (!channel) return 0;
  // Truncated, not rounded; a factor that is not a positive number keeps the default rate.
  double rate = static_cast<double>(info.freq) * static_cast<double>(factor);
  int freq = 0;
  // The cap keeps the cast within int, as converting a larger double is undefined. 11025 Hz at
  // factor 1.5 gives 16537.5 and so 16537; a product below 1, infinite or NaN leaves 0.
  if (std::isfinite(rate) && rate >= 1.0) freq = rate > 2.0e9 ? 2000000000 : static_cast<int>(rate);
  fn.ChannelSetAttributes(channel, freq, volume, pan);
  // Written at every play, with 0 for no loop, so the result does not hang on flags the channel
  // had before.
  fn.ChannelSetFlags(channel, loop ? kVmAudioLoop : 0);
  fn.ChannelPlay(channel, 1);
  return channel;
}

SoundHandle LoadStream(const void* source, uint32_t size) {
  SoundState& s = State();
  SoundSource src;
  if (!src.Open(source, size)) return 0;
  SoundHandle stream = s.fn.StreamCreateFile(1, src.data, 0, src.size, 0);
  if (!stream) {
    if (size != 0) {
      WriteLog(kLogToFile, "Can't load stream. memory size = %u", size);
    } else {
      WriteLog(kLogToFile, "Can't load stream. filename = %s", static_cast<const char*>(source));
    }
    src.Free();
    return 0;
  }
  // Ownership of the file data passes to the list here. A stream over the caller's memory is not
  // listed.
  if (src.fileBuffer) s.kept.push_front(KeptStream{stream, src.fileBuffer});
  return stream;
}

int FreeStream(SoundHandle stream) {
  SoundState& s = State();
  if (!s.library) return 0;
  for (auto it = s.kept.begin(); it != s.kept.end(); ++it) {
    if (it->stream == stream) {
      int answer = s.fn.StreamFree(stream);  // the library lets go of the data first
      FreeFileBuffer(it->data);
      s.kept.erase(it);
      return answer;
    }
  }
  // Not in the list, so the stream reads the caller's memory and there is no data to free.
  return s.fn.StreamFree(stream);
}

size_t KeptStreamCount() { return State().kept.size(); }
