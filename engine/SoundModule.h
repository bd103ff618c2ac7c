#pragma once
// The sound module: process-wide functions over our audio library, which is
// loaded at run time from the file the game names. Without the library
// every call answers 0 or does nothing, so the game runs silent.

#include <cstddef>
#include <cstdint>

// A sample, channel or stream of the audio library; 0 is none.
using SoundHandle = uint32_t;

// The audio library's file name, looked for beside the executable first.
constexpr const char* kDefaultSoundLibrary = "libvmaudio.so";

// Loads and starts the library (null or empty: kDefaultSoundLibrary) at a
// sample rate. 1 when loaded (possibly on the no-sound device), else 0.
int InitSound(const char* library, int sampleRate);
// Stops and unloads the library and frees the kept stream data. 1.
int UnloadSound();
// True while the library is loaded; true as well on the no-sound device.
bool IsSoundLoaded();
bool IsNoSoundDevice();

// A sample from a file (size 0: source is a file name) or from memory.
SoundHandle LoadEffect(const void* source, uint32_t size);
void FreeEffect(SoundHandle sample);
// Plays the sample from the start; the channel, or 0.
SoundHandle PlayEffect(SoundHandle sample);
// Plays with a volume 0..100, a pan -100..100, the sample's rate times the
// factor (truncated) and looping; the channel, or 0.
SoundHandle PlayEffectEx(SoundHandle sample, int volume, int pan, float factor, int loop);

// Told of every sample handed to PlayEffect or PlayEffectEx, before it is
// played (the control tests record what their controls play). UI thread
// only; null removes the watcher.
using EffectWatcher = void (*)(SoundHandle sample, void* context);
void SetEffectWatcher(EffectWatcher watcher, void* context);

// A stream over a file's data (kept until the stream is freed) or over the
// caller's memory (which must outlive the stream).
SoundHandle LoadStream(const void* source, uint32_t size);
// Frees a stream and its kept data; the library's answer, 0 without it.
int FreeStream(SoundHandle stream);
// Streams whose file data the module keeps alive.
size_t KeptStreamCount();
