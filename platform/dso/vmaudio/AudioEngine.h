/*
 * Maps handles to samples, streams and channels and turns them into sound when the device asks for
 * it. A sample is loaded whole, or created and then completed, after which SampleGetChannel binds
 * one of its slots to a channel handle with its own Voice. The render function given to the device
 * in Init takes the lock and calls RenderLocked, which gathers the playing voices of slots and
 * streams for the Mixer. Samples can be made only between Init and Free, and Free empties the
 * three maps.
 */
#pragma once
// The state of the audio library: the device, the samples with their
// playback slots, the streams, and the mix. Every operation takes the one
// lock that the device's render thread takes too, and sets the calling
// thread's error code.

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "AudioDevice.h"
#include "Mixer.h"
#include "platform/AudioLibrary.h"

namespace vmaudio {

class AudioEngine {
 public:
  static AudioEngine& Instance();

  int Init(int device, uint32_t freq);
  int Free();
  int Start();
  int Stop();
  int Pause();
  int Update(uint32_t milliseconds);
  uint32_t SetConfig(uint32_t option, uint32_t value);
  uint32_t GetConfig(uint32_t option);
  const char* DeviceDescription(uint32_t device);

  VmAudioHandle SampleLoad(int memory, const void* file, uint64_t offset, uint32_t length, uint32_t max,
                           uint32_t flags);
  void* SampleCreate(uint32_t length, uint32_t freq, uint32_t chans, uint32_t max, uint32_t flags);
  VmAudioHandle SampleCreateDone();
  int SampleGetInfo(VmAudioHandle sample, VmAudioSampleInfo* info);
  VmAudioHandle SampleGetChannel(VmAudioHandle sample, int onlyNew);
  int SampleFree(VmAudioHandle sample);

  VmAudioHandle StreamCreate(int memory, const void* file, uint64_t offset, uint64_t length, uint32_t flags);
  int StreamFree(VmAudioHandle stream);

  int ChannelGetInfo(VmAudioHandle channel, VmAudioChannelInfo* info);
  uint64_t ChannelGetLength(VmAudioHandle channel);
  uint32_t ChannelGetData(VmAudioHandle channel, void* buffer, uint32_t length);
  int ChannelSetAttributes(VmAudioHandle channel, int freq, int volume, int pan);
  int ChannelGetAttributes(VmAudioHandle channel, uint32_t* freq, uint32_t* volume, int* pan);
  int ChannelSetFlags(VmAudioHandle channel, uint32_t flags);
  int ChannelPlay(VmAudioHandle channel, int restart);
  int ChannelStop(VmAudioHandle channel);
  int ChannelPause(VmAudioHandle channel);
  uint32_t ChannelIsActive(VmAudioHandle channel);
  uint64_t ChannelGetPosition(VmAudioHandle channel);
  int ChannelSetPosition(VmAudioHandle channel, uint64_t position);
  uint64_t Seconds2Bytes(VmAudioHandle channel, float seconds);
  float Bytes2Seconds(VmAudioHandle channel, uint64_t position);

  static int LastError();
  static void ClearError();

 private:
  // A channel of 0 means the slot was never handed out; otherwise it is the key of this slot's
  // entry in channels_.
  struct Slot {
    Voice voice;
    VmAudioHandle channel = 0;
  };
  // view points into pcm, and channels_ and playing_ refer to elements of slots, so neither vector
  // may be reallocated once the sample is in use.
  struct Sample {
    std::vector<uint8_t> pcm;
    PcmView view;
    uint32_t flags = 0;
    uint32_t max = 1;
    std::vector<Slot> slots;
  };
  struct Stream {
    std::vector<uint8_t> owned;  // converted or file data; empty when over the caller's memory
    Voice voice;
    uint32_t flags = 0;
    uint32_t origres = 16;
    uint64_t readBytes = 0;  // decoding streams: bytes handed out
  };

  VmAudioHandle NextHandle();
  void RenderLocked(int16_t* out, uint32_t frames);
  Voice* FindVoice(VmAudioHandle channel, Stream** stream = nullptr);
  Slot* ChooseSlot(Sample& sample, bool onlyNew);
  bool ReadSource(int memory, const void* file, uint64_t offset, uint64_t length,
                  std::vector<uint8_t>* owned, const uint8_t** bytes, size_t* size);
  bool Fail(int code);

  std::recursive_mutex lock_;
  std::unique_ptr<AudioDevice> device_;
  bool initialised_ = false;
  bool noSound_ = false;
  Mixer mixer_;
  // Both volumes outlive Free, and Init passes them to the mixer again.
  uint32_t sampleVolume_ = 100;
  uint32_t streamVolume_ = 100;
  // Not reset by Free, so handles of an earlier session are not given out again until the counter
  // wraps.
  VmAudioHandle lastHandle_ = 0;
  uint64_t startSerial_ = 0;
  // The sample between SampleCreate and SampleCreateDone; there is room for one, and Free discards
  // it.
  std::unique_ptr<Sample> pending_;
  std::unordered_map<VmAudioHandle, std::unique_ptr<Sample>> samples_;
  std::unordered_map<VmAudioHandle, std::unique_ptr<Stream>> streams_;
  std::unordered_map<VmAudioHandle, std::pair<Sample*, size_t>> channels_;  // channel → sample slot
  std::vector<Voice*> playing_;  // scratch list of the mix
};

}  // namespace vmaudio
