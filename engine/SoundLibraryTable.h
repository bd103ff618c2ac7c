#pragma once
// The audio library's functions, taken by name when the library is loaded.

#include "platform/AudioLibrary.h"
#include "platform/DynamicLibrary.h"

struct SoundLibraryTable {
  VmAudioGetVersionFn GetVersion = nullptr;
  VmAudioInitFn Init = nullptr;
  VmAudioFreeFn Free = nullptr;
  VmAudioStopFn Stop = nullptr;
  VmAudioSetConfigFn SetConfig = nullptr;
  VmAudioSampleLoadFn SampleLoad = nullptr;
  VmAudioSampleCreateFn SampleCreate = nullptr;
  VmAudioSampleCreateDoneFn SampleCreateDone = nullptr;
  VmAudioSampleGetInfoFn SampleGetInfo = nullptr;
  VmAudioSampleGetChannelFn SampleGetChannel = nullptr;
  VmAudioSampleFreeFn SampleFree = nullptr;
  VmAudioStreamCreateFileFn StreamCreateFile = nullptr;
  VmAudioStreamFreeFn StreamFree = nullptr;
  VmAudioChannelGetInfoFn ChannelGetInfo = nullptr;
  VmAudioChannelGetLengthFn ChannelGetLength = nullptr;
  VmAudioChannelGetDataFn ChannelGetData = nullptr;
  VmAudioChannelSetAttributesFn ChannelSetAttributes = nullptr;
  VmAudioChannelSetFlagsFn ChannelSetFlags = nullptr;
  VmAudioChannelPlayFn ChannelPlay = nullptr;
  // Taken as well, for callers that drive channels themselves; may be absent.
  VmAudioGetDeviceDescriptionFn GetDeviceDescription = nullptr;
  VmAudioStartFn Start = nullptr;
  VmAudioPauseFn Pause = nullptr;
  VmAudioGetConfigFn GetConfig = nullptr;
  VmAudioChannelGetAttributesFn ChannelGetAttributes = nullptr;
  VmAudioChannelPauseFn ChannelPause = nullptr;
  VmAudioChannelStopFn ChannelStop = nullptr;
  VmAudioChannelIsActiveFn ChannelIsActive = nullptr;
  VmAudioChannelGetPositionFn ChannelGetPosition = nullptr;
  VmAudioChannelSetPositionFn ChannelSetPosition = nullptr;
  VmAudioChannelSeconds2BytesFn ChannelSeconds2Bytes = nullptr;
  VmAudioChannelBytes2SecondsFn ChannelBytes2Seconds = nullptr;

  // Takes every function; false when one the module calls is missing.
  bool Bind(platform::LibraryHandle library);
};
