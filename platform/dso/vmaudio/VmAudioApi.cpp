// The exported entry points of the audio library; each forwards to the one
// engine object. Only these symbols are visible outside the library.
#include "AudioEngine.h"

// C linkage keeps the plain names, so a program that loads the library at run time can look them
// up; the attribute keeps them exported when the default visibility is hidden.
#define VM_AUDIO_EXPORT extern "C" __attribute__((visibility("default")))

using vmaudio::AudioEngine;

namespace {
// The engine is created by the first entry point that comes through here; the version and the
// error code can be read without it.
AudioEngine& Engine() { return AudioEngine::Instance(); }
}  // namespace

VM_AUDIO_EXPORT uint32_t VmAudio_GetVersion() { return kVmAudioVersion; }
// Reads the calling thread's code, so ask on the thread that made the failed call. Some successful
// calls, such as VmAudio_SampleFree, leave an older code in place, so it tells something only
// after a failure.
VM_AUDIO_EXPORT int VmAudio_ErrorGetCode() { return AudioEngine::LastError(); }
// The text is a literal that the caller must not free; only 0 and 1 are known, and others give
// null.
VM_AUDIO_EXPORT const char* VmAudio_GetDeviceDescription(uint32_t device) {
  return Engine().DeviceDescription(device);
}
// The last three parameters are accepted and ignored. A freq of 0 means 44100; other values must
// lie in 8000..192000.
VM_AUDIO_EXPORT int VmAudio_Init(int device, uint32_t freq, uint32_t, void*, const void*) {
  return Engine().Init(device, freq);
}
// Ends the life of every handle and of a pending buffer from VmAudio_SampleCreate.
VM_AUDIO_EXPORT int VmAudio_Free() { return Engine().Free(); }
VM_AUDIO_EXPORT int VmAudio_Start() { return Engine().Start(); }
VM_AUDIO_EXPORT int VmAudio_Stop() { return Engine().Stop(); }
VM_AUDIO_EXPORT int VmAudio_Pause() { return Engine().Pause(); }
VM_AUDIO_EXPORT int VmAudio_Update(uint32_t milliseconds) { return Engine().Update(milliseconds); }
VM_AUDIO_EXPORT uint32_t VmAudio_SetConfig(uint32_t option, uint32_t value) {
  return Engine().SetConfig(option, value);
}
VM_AUDIO_EXPORT uint32_t VmAudio_GetConfig(uint32_t option) { return Engine().GetConfig(option); }

// Returns 0 on failure. Memory passed in is copied, so the caller may release it after the call.
VM_AUDIO_EXPORT VmAudioHandle VmAudio_SampleLoad(int memory, const void* file, uint64_t offset, uint32_t length,
                                                 uint32_t max, uint32_t flags) {
  return Engine().SampleLoad(memory, file, offset, length, max, flags);
}
// The buffer belongs to the engine: fill it, then call VmAudio_SampleCreateDone to get a handle,
// and do not free it.
VM_AUDIO_EXPORT void* VmAudio_SampleCreate(uint32_t length, uint32_t freq, uint32_t chans, uint32_t max,
                                           uint32_t flags) {
  return Engine().SampleCreate(length, freq, chans, max, flags);
}
VM_AUDIO_EXPORT VmAudioHandle VmAudio_SampleCreateDone() { return Engine().SampleCreateDone(); }
VM_AUDIO_EXPORT int VmAudio_SampleGetInfo(VmAudioHandle sample, VmAudioSampleInfo* info) {
  return Engine().SampleGetInfo(sample, info);
}
// A nonzero onlyNew refuses to replace a playing or paused playback, so the call fails if all
// slots are busy.
VM_AUDIO_EXPORT VmAudioHandle VmAudio_SampleGetChannel(VmAudioHandle sample, int onlyNew) {
  return Engine().SampleGetChannel(sample, onlyNew);
}
// Takes the sample's channels with it, even playing ones.
VM_AUDIO_EXPORT int VmAudio_SampleFree(VmAudioHandle sample) { return Engine().SampleFree(sample); }

VM_AUDIO_EXPORT VmAudioHandle VmAudio_StreamCreateFile(int memory, const void* file, uint64_t offset,
                                                       uint64_t length, uint32_t flags) {
  return Engine().StreamCreate(memory, file, offset, length, flags);
}
VM_AUDIO_EXPORT int VmAudio_StreamFree(VmAudioHandle stream) { return Engine().StreamFree(stream); }

// A channel handle from VmAudio_SampleGetChannel dies when its sample is freed, when its slot is
// reused or on VmAudio_Free, so callers must not keep it beyond that.
VM_AUDIO_EXPORT int VmAudio_ChannelGetInfo(VmAudioHandle channel, VmAudioChannelInfo* info) {
  return Engine().ChannelGetInfo(channel, info);
}
VM_AUDIO_EXPORT uint64_t VmAudio_ChannelGetLength(VmAudioHandle channel) {
  return Engine().ChannelGetLength(channel);
}
VM_AUDIO_EXPORT uint32_t VmAudio_ChannelGetData(VmAudioHandle channel, void* buffer, uint32_t length) {
  return Engine().ChannelGetData(channel, buffer, length);
}
VM_AUDIO_EXPORT int VmAudio_ChannelSetAttributes(VmAudioHandle channel, int freq, int volume, int pan) {
  return Engine().ChannelSetAttributes(channel, freq, volume, pan);
}
VM_AUDIO_EXPORT int VmAudio_ChannelGetAttributes(VmAudioHandle channel, uint32_t* freq, uint32_t* volume,
                                                 int* pan) {
  return Engine().ChannelGetAttributes(channel, freq, volume, pan);
}
VM_AUDIO_EXPORT int VmAudio_ChannelSetFlags(VmAudioHandle channel, uint32_t flags) {
  return Engine().ChannelSetFlags(channel, flags);
}
VM_AUDIO_EXPORT int VmAudio_ChannelPlay(VmAudioHandle channel, int restart) {
  return Engine().ChannelPlay(channel, restart);
}
VM_AUDIO_EXPORT int VmAudio_ChannelStop(VmAudioHandle channel) { return Engine().ChannelStop(channel); }
VM_AUDIO_EXPORT int VmAudio_ChannelPause(VmAudioHandle channel) { return Engine().ChannelPause(channel); }
VM_AUDIO_EXPORT uint32_t VmAudio_ChannelIsActive(VmAudioHandle channel) {
  return Engine().ChannelIsActive(channel);
}
VM_AUDIO_EXPORT uint64_t VmAudio_ChannelGetPosition(VmAudioHandle channel) {
  return Engine().ChannelGetPosition(channel);
}
VM_AUDIO_EXPORT int VmAudio_ChannelSetPosition(VmAudioHandle channel, uint64_t position) {
  return Engine().ChannelSetPosition(channel, position);
}
VM_AUDIO_EXPORT uint64_t VmAudio_ChannelSeconds2Bytes(VmAudioHandle channel, float seconds) {
  return Engine().Seconds2Bytes(channel, seconds);
}
VM_AUDIO_EXPORT float VmAudio_ChannelBytes2Seconds(VmAudioHandle channel, uint64_t position) {
  return Engine().Bytes2Seconds(channel, position);
}
