#pragma once
// The interface of our audio library (platform/dso/vmaudio), a shared library
// the engine loads at run time and whose functions it takes by name. It
// offers what the engine's sound module needs: samples from memory with a
// limited number of simultaneous playbacks, streams over memory, channels
// with volume, pan, rate and loop, and global volumes. Version numbering
// follows the 2.3 interface the engine checks for (high word 0x0203).
//
// Handles are 32-bit; 0 means none. Booleans are 32-bit ints (1 / 0).

#include <cstdint>

extern "C" {

using VmAudioHandle = uint32_t;  // a sample, a channel or a stream

constexpr uint32_t kVmAudioVersion = 0x02030000;

// Devices of Init: -1 (or 1) the default device, 0 the no-sound device.
constexpr int kVmAudioDefaultDevice = -1;
constexpr int kVmAudioNoSoundDevice = 0;

// Sample, stream and channel flags.
constexpr uint32_t kVmAudio8Bits = 0x1;           // 8-bit unsigned samples
constexpr uint32_t kVmAudioLoop = 0x4;            // loop at the end
constexpr uint32_t kVmAudioOverVolume = 0x10000;  // over the limit: replace the quietest playback
constexpr uint32_t kVmAudioOverPosition = 0x20000;  // over the limit: replace the longest playing
constexpr uint32_t kVmAudioDecode = 0x200000;     // a stream that is read, not played

// Configuration options (SetConfig / GetConfig).
constexpr uint32_t kVmAudioConfigSampleVolume = 4;  // global sample volume 0..100
constexpr uint32_t kVmAudioConfigStreamVolume = 5;  // global stream volume 0..100

// Channel states (ChannelIsActive).
constexpr uint32_t kVmAudioStopped = 0;
constexpr uint32_t kVmAudioPlaying = 1;
constexpr uint32_t kVmAudioPaused = 3;

// Error codes (ErrorGetCode).
enum VmAudioError : int {
  kVmAudioOk = 0,
  kVmAudioErrorMemory = 1,
  kVmAudioErrorFileOpen = 2,
  kVmAudioErrorHandle = 5,
  kVmAudioErrorFormat = 6,
  kVmAudioErrorInit = 8,
  kVmAudioErrorAlready = 14,
  kVmAudioErrorNoChannel = 18,
  kVmAudioErrorIllegalType = 19,
  kVmAudioErrorIllegalParam = 20,
  kVmAudioErrorDevice = 23,
  kVmAudioErrorNotAvailable = 37,
  kVmAudioErrorEnded = 45,
  kVmAudioErrorUnknown = -1,
};

struct VmAudioSampleInfo {
  uint32_t freq;     // default rate in Hz
  uint32_t volume;   // default volume 0..100
  int32_t pan;       // default pan -100..100
  uint32_t flags;
  uint32_t length;   // bytes of data
  uint32_t max;      // simultaneous playbacks
  uint32_t chans;    // 1 or 2
};

struct VmAudioChannelInfo {
  uint32_t freq;
  uint32_t chans;
  uint32_t flags;
  uint32_t origres;  // bits per sample of the source data
};

using VmAudioGetVersionFn = uint32_t (*)();
using VmAudioErrorGetCodeFn = int (*)();
using VmAudioGetDeviceDescriptionFn = const char* (*)(uint32_t device);
using VmAudioInitFn = int (*)(int device, uint32_t freq, uint32_t flags, void* window, const void* deviceId);
using VmAudioFreeFn = int (*)();
using VmAudioStartFn = int (*)();
using VmAudioStopFn = int (*)();
using VmAudioPauseFn = int (*)();
using VmAudioSetConfigFn = uint32_t (*)(uint32_t option, uint32_t value);
using VmAudioGetConfigFn = uint32_t (*)(uint32_t option);
// Advances the clock of a stepped device (the null device, the WAV-file
// device named "wavstep:") by the given milliseconds, mixing what plays;
// devices on the wall clock ignore it.
using VmAudioUpdateFn = int (*)(uint32_t milliseconds);

using VmAudioSampleLoadFn = VmAudioHandle (*)(int memory, const void* file, uint64_t offset,
                                              uint32_t length, uint32_t max, uint32_t flags);
// Answers a buffer of the given bytes to fill; SampleCreateDone makes it a sample.
using VmAudioSampleCreateFn = void* (*)(uint32_t length, uint32_t freq, uint32_t chans,
                                        uint32_t max, uint32_t flags);
using VmAudioSampleCreateDoneFn = VmAudioHandle (*)();
using VmAudioSampleGetInfoFn = int (*)(VmAudioHandle sample, VmAudioSampleInfo* info);
using VmAudioSampleGetChannelFn = VmAudioHandle (*)(VmAudioHandle sample, int onlyNew);
using VmAudioSampleFreeFn = int (*)(VmAudioHandle sample);

using VmAudioStreamCreateFileFn = VmAudioHandle (*)(int memory, const void* file, uint64_t offset,
                                                    uint64_t length, uint32_t flags);
using VmAudioStreamFreeFn = int (*)(VmAudioHandle stream);

using VmAudioChannelGetInfoFn = int (*)(VmAudioHandle channel, VmAudioChannelInfo* info);
using VmAudioChannelGetLengthFn = uint64_t (*)(VmAudioHandle channel);  // bytes, or ~0 on error
// Reads decoded bytes from a decoding stream: the count read, or 0xFFFFFFFF.
using VmAudioChannelGetDataFn = uint32_t (*)(VmAudioHandle channel, void* buffer, uint32_t length);
// Rate in Hz (0 = the default, -1 = unchanged), volume 0..100 (-1 = unchanged),
// pan -100..100 (-101 = unchanged).
using VmAudioChannelSetAttributesFn = int (*)(VmAudioHandle channel, int freq, int volume, int pan);
using VmAudioChannelGetAttributesFn = int (*)(VmAudioHandle channel, uint32_t* freq, uint32_t* volume,
                                              int* pan);
using VmAudioChannelSetFlagsFn = int (*)(VmAudioHandle channel, uint32_t flags);
using VmAudioChannelPlayFn = int (*)(VmAudioHandle channel, int restart);
using VmAudioChannelStopFn = int (*)(VmAudioHandle channel);
using VmAudioChannelPauseFn = int (*)(VmAudioHandle channel);
using VmAudioChannelIsActiveFn = uint32_t (*)(VmAudioHandle channel);
using VmAudioChannelGetPositionFn = uint64_t (*)(VmAudioHandle channel);
using VmAudioChannelSetPositionFn = int (*)(VmAudioHandle channel, uint64_t position);
using VmAudioChannelSeconds2BytesFn = uint64_t (*)(VmAudioHandle channel, float seconds);
using VmAudioChannelBytes2SecondsFn = float (*)(VmAudioHandle channel, uint64_t position);

}  // extern "C"
