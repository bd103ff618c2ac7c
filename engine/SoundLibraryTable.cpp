/*
 * Fills a table of function pointers by looking each name up in the loaded audio library. One
 * group of names decides the answer, while the second group may be missing and then leaves null
 * pointers.
 */
#include "engine/SoundLibraryTable.h"

namespace {

// Fn is deduced from the field, so the cast gives the pointer that field's own type. A missing
// function stores null and answers false.
template <typename Fn>
bool Take(platform::LibraryHandle library, const char* name, Fn* slot) {
  *slot = reinterpret_cast<Fn>(platform::FindLibraryFunction(library, name));
  return *slot != nullptr;
}

}  // namespace

bool SoundLibraryTable::Bind(platform::LibraryHandle library) {
  // Joined with & and not &&, which would stop at the first missing name and leave the later
  // fields unfilled.
  bool used = Take(library, "VmAudio_GetVersion", &GetVersion) & Take(library, "VmAudio_Init", &Init) &
              Take(library, "VmAudio_Free", &Free) & Take(library, "VmAudio_Stop", &Stop) &
              Take(library, "VmAudio_SetConfig", &SetConfig) &
              Take(library, "VmAudio_SampleLoad", &SampleLoad) &
              Take(library, "VmAudio_SampleCreate", &SampleCreate) &
              Take(library, "VmAudio_SampleCreateDone", &SampleCreateDone) &
              Take(library, "VmAudio_SampleGetInfo", &SampleGetInfo) &
              Take(library, "VmAudio_SampleGetChannel", &SampleGetChannel) &
              Take(library, "VmAudio_SampleFree", &SampleFree) &
              Take(library, "VmAudio_StreamCreateFile", &StreamCreateFile) &
              Take(library, "VmAudio_StreamFree", &StreamFree) &
              Take(library, "VmAudio_ChannelGetInfo", &ChannelGetInfo) &
              Take(library, "VmAudio_ChannelGetLength", &ChannelGetLength) &
              Take(library, "VmAudio_ChannelGetData", &ChannelGetData) &
              Take(library, "VmAudio_ChannelSetAttributes", &ChannelSetAttributes) &
              Take(library, "VmAudio_ChannelSetFlags", &ChannelSetFlags) &
              Take(library, "VmAudio_ChannelPlay", &ChannelPlay);
  // These answers are dropped on purpose: a library without them still binds, so a caller must
  // test the field for null before calling through it.
  Take(library, "VmAudio_GetDeviceDescription", &GetDeviceDescription);
  Take(library, "VmAudio_Start", &Start);
  Take(library, "VmAudio_Pause", &Pause);
  Take(library, "VmAudio_GetConfig", &GetConfig);
  Take(library, "VmAudio_ChannelGetAttributes", &ChannelGetAttributes);
  Take(library, "VmAudio_ChannelPause", &ChannelPause);
  Take(library, "VmAudio_ChannelStop", &ChannelStop);
  Take(library, "VmAudio_ChannelIsActive", &ChannelIsActive);
  Take(library, "VmAudio_ChannelGetPosition", &ChannelGetPosition);
  Take(library, "VmAudio_ChannelSetPosition", &ChannelSetPosition);
  Take(library, "VmAudio_ChannelSeconds2Bytes", &ChannelSeconds2Bytes);
  Take(library, "VmAudio_ChannelBytes2Seconds", &ChannelBytes2Seconds);
  return used;
}
