// Device, configuration and samples of the audio library.
#include "AudioEngine.h"

#include <cstdio>
#include <cstring>

namespace vmaudio {
namespace {

// In the static TLS block: the library is loaded and unloaded at run time,
// and a dynamic TLS block left behind by an unload is what the leak
// checker's thread scan then trips over.
thread_local int t_error __attribute__((tls_model("initial-exec"))) = kVmAudioOk;
// Caps source data and created samples at 1 GiB, which fits in 32 bits, so SampleGetInfo can
// narrow a byte count without loss.
constexpr uint32_t kMaxDataBytes = 1u << 30;
constexpr uint32_t kSampleFlags = kVmAudioLoop | kVmAudioOverVolume | kVmAudioOverPosition;

}  // namespace

AudioEngine& AudioEngine::Instance() {
  static AudioEngine engine;
  return engine;
}

int AudioEngine::LastError() { return t_error; }
void AudioEngine::ClearError() { t_error = kVmAudioOk; }

// Returning false lets a caller set the code and fail in one statement, as false converts to 0 for
// an int or a handle. It does not convert to a pointer, hence the ", nullptr" in SampleCreate.
bool AudioEngine::Fail(int code) {
  t_error = code;
  return false;
}

// Skips 0, which stands for failure, and numbers still held by a sample, a stream or a channel,
// which can come up once the counter has wrapped round.
VmAudioHandle AudioEngine::NextHandle() {
  do {
    ++lastHandle_;
  } while (lastHandle_ == 0 || samples_.count(lastHandle_) || streams_.count(lastHandle_) ||
           channels_.count(lastHandle_));
  return lastHandle_;
}

// Needs lock_ held, since playing_ points into samples and streams that another thread could
// otherwise free during the mix. Clearing the list keeps its capacity, so a steady number of
// voices needs no new allocation.
void AudioEngine::RenderLocked(int16_t* out, uint32_t frames) {
  playing_.clear();
  for (auto& [handle, sample] : samples_) {
    for (Slot& slot : sample->slots) {
      if (slot.channel != 0 && slot.voice.state == VoiceState::Playing) playing_.push_back(&slot.voice);
    }
  }
  for (auto& [handle, stream] : streams_) {
    if (stream->voice.state == VoiceState::Playing) playing_.push_back(&stream->voice);
  }
  mixer_.Render(playing_, out, frames);
}

int AudioEngine::Init(int device, uint32_t freq) {
  std::unique_lock<std::recursive_mutex> guard(lock_);
  if (initialised_) return Fail(kVmAudioErrorAlready);
  if (freq == 0) freq = 44100;
  if (freq < 8000 || freq > 192000) return Fail(kVmAudioErrorIllegalParam);
  std::unique_ptr<AudioDevice> chosen;
  if (device == kVmAudioNoSoundDevice) {
    chosen = CreateNullDevice();
  } else if (device == kVmAudioDefaultDevice || device == 1) {
    chosen = CreateDefaultDevice();
    if (!chosen) return Fail(kVmAudioErrorDevice);
  } else {
    return Fail(kVmAudioErrorDevice);
  }
  // The mixer is set up before Open because the first render call can arrive before Open returns.
  mixer_.SetOutputRate(freq);
  mixer_.SetGlobalVolumes(sampleVolume_, streamVolume_);
  guard.unlock();  // a real device may call back at once
  bool opened = chosen->Open(freq, [this](int16_t* out, uint32_t frames) {
    std::lock_guard<std::recursive_mutex> render(lock_);
    RenderLocked(out, frames);
  });
  // The chosen device is destroyed on this return and initialised_ stays false, so Init can be
  // tried again.
  if (!opened) return Fail(kVmAudioErrorInit);
  guard.lock();
  device_ = std::move(chosen);
  noSound_ = device == kVmAudioNoSoundDevice;
  initialised_ = true;
  device_->Start();
  t_error = kVmAudioOk;
  return 1;
}

int AudioEngine::Free() {
  std::unique_ptr<AudioDevice> device;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (!initialised_) return Fail(kVmAudioErrorInit);
    // Moving the device out keeps it alive past the lock, until Close has run. A render call that
    // gets the lock in between finds the maps empty and mixes silence.
    device = std::move(device_);
    channels_.clear();
    samples_.clear();
    streams_.clear();
    pending_.reset();
    initialised_ = false;
  }
  device->Close();  // outside the lock: the render thread may be waiting for it
  t_error = kVmAudioOk;
  return 1;
}

int AudioEngine::Start() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!initialised_) return Fail(kVmAudioErrorInit);
  device_->Start();
  return 1;
}

// Stops paused voices as well as playing ones but leaves their positions alone. A later Start runs
// the device again without bringing any of them back.
int AudioEngine::Stop() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!initialised_) return Fail(kVmAudioErrorInit);
  device_->Pause();
  for (auto& [handle, sample] : samples_) {
    for (Slot& slot : sample->slots) slot.voice.state = VoiceState::Stopped;
  }
  for (auto& [handle, stream] : streams_) stream->voice.state = VoiceState::Stopped;
  return 1;
}

// Touches no voice, unlike Stop, so playing ones go on from the same position after Start.
int AudioEngine::Pause() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!initialised_) return Fail(kVmAudioErrorInit);
  device_->Pause();
  return 1;
}

int AudioEngine::Update(uint32_t milliseconds) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!initialised_) return Fail(kVmAudioErrorInit);
  // An offline device may render inside this call, and the render function then takes lock_ again
  // on the same thread; this needs the recursive mutex.
  device_->Advance(milliseconds);
  return 1;
}

// Values above 100 are cut, so 150 is stored and returned as 100, and 0xFFFFFFFF can only mean an
// unknown option. Works before Init too.
uint32_t AudioEngine::SetConfig(uint32_t option, uint32_t value) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (option != kVmAudioConfigSampleVolume && option != kVmAudioConfigStreamVolume) {
    Fail(kVmAudioErrorIllegalType);
    return 0xFFFFFFFFu;
  }
  if (value > 100) value = 100;
  (option == kVmAudioConfigSampleVolume ? sampleVolume_ : streamVolume_) = value;
  mixer_.SetGlobalVolumes(sampleVolume_, streamVolume_);
  return value;
}

uint32_t AudioEngine::GetConfig(uint32_t option) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (option == kVmAudioConfigSampleVolume) return sampleVolume_;
  if (option == kVmAudioConfigStreamVolume) return streamVolume_;
  Fail(kVmAudioErrorIllegalType);
  return 0xFFFFFFFFu;
}

const char* AudioEngine::DeviceDescription(uint32_t device) {
  if (device == 0) return "No sound";
  if (device == 1) return "Default output";
  Fail(kVmAudioErrorDevice);
  return nullptr;
}

// For memory, *bytes points straight into the caller's block and owned stays untouched. For a
// file, file is the path and *bytes points into owned, which must stay unchanged while the bytes
// are in use. Memory needs a length, whereas 0 for a file means up to its end.
bool AudioEngine::ReadSource(int memory, const void* file, uint64_t offset, uint64_t length,
                             std::vector<uint8_t>* owned, const uint8_t** bytes, size_t* size) {
  if (!file) return Fail(kVmAudioErrorIllegalParam);
  if (memory) {
    if (length == 0 || length > kMaxDataBytes) return Fail(kVmAudioErrorIllegalParam);
    *bytes = static_cast<const uint8_t*>(file) + offset;
    *size = static_cast<size_t>(length);
    return true;
  }
  std::FILE* f = std::fopen(static_cast<const char*>(file), "rb");
  if (!f) return Fail(kVmAudioErrorFileOpen);
  std::vector<uint8_t> data;
  uint8_t block[65536];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, f)) > 0 && data.size() <= kMaxDataBytes) {
    data.insert(data.end(), block, block + got);
  }
  std::fclose(f);
  if (offset >= data.size() || data.size() > kMaxDataBytes) return Fail(kVmAudioErrorFileOpen);
  // With 100 bytes read and offset 44, 56 are available: length 0 or 80 gives 56, length 20 gives
  // 20.
  size_t available = data.size() - static_cast<size_t>(offset);
  *size = (length == 0 || length > available) ? available : static_cast<size_t>(length);
  owned->assign(data.begin() + static_cast<ptrdiff_t>(offset),
                data.begin() + static_cast<ptrdiff_t>(offset + *size));
  *bytes = owned->data();
  return true;
}

VmAudioHandle AudioEngine::SampleLoad(int memory, const void* file, uint64_t offset, uint32_t length,
                                      uint32_t max, uint32_t flags) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!initialised_) return Fail(kVmAudioErrorInit);
  if (max < 1 || max > 65535) return Fail(kVmAudioErrorIllegalParam);
  std::vector<uint8_t> fileData;
  const uint8_t* bytes = nullptr;
  size_t size = 0;
  if (!ReadSource(memory, file, offset, length, &fileData, &bytes, &size)) return 0;
  WavFormat format;
  // Samples take integer PCM only; other formats are read through a decoding stream.
  if (!ParseWav(bytes, size, &format) || !format.IsPlainPcm() || format.dataBytes == 0)
    return Fail(kVmAudioErrorFormat);
  auto sample = std::make_unique<Sample>();
  // The copy frees the sample from fileData and the caller's memory. It comes before the view,
  // which points into pcm's buffer; moving the unique_ptr later leaves that buffer in place.
  sample->pcm.assign(format.data, format.data + format.dataBytes);
  sample->view = PcmView{sample->pcm.data(), 0, format.chans, format.bits, format.freq};
  sample->view.frames = format.dataBytes / sample->view.FrameBytes();
  sample->flags = (flags & kSampleFlags) | (format.bits == 8 ? kVmAudio8Bits : 0);
  sample->max = max;
  sample->slots.resize(max);
  VmAudioHandle handle = NextHandle();
  samples_[handle] = std::move(sample);
  t_error = kVmAudioOk;
  return handle;
}

// First of two steps: the caller fills the returned buffer, and the sample has no handle until
// SampleCreateDone. Another successful call before that destroys the pending sample along with its
// buffer.
void* AudioEngine::SampleCreate(uint32_t length, uint32_t freq, uint32_t chans, uint32_t max,
                                uint32_t flags) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!initialised_) return Fail(kVmAudioErrorInit), nullptr;
  const uint32_t bits = (flags & kVmAudio8Bits) ? 8 : 16;
  // 0 marks an unsupported channel count, and the check below returns on it before anything is
  // divided by frameBytes.
  const uint32_t frameBytes = (chans == 1 || chans == 2) ? chans * bits / 8 : 0;
  if (frameBytes == 0 || freq < 100 || freq > 384000 || max < 1 || max > 65535 || length < frameBytes ||
      length > kMaxDataBytes)
    return Fail(kVmAudioErrorIllegalParam), nullptr;
  pending_ = std::make_unique<Sample>();
  // Fills with silence, which is 0x80 for 8 bits because the mixer subtracts 128.
  pending_->pcm.assign(length - length % frameBytes, bits == 8 ? 0x80 : 0);
  pending_->view = PcmView{pending_->pcm.data(), length / frameBytes, chans, bits, freq};
  pending_->flags = (flags & kSampleFlags) | (flags & kVmAudio8Bits);
  pending_->max = max;
  pending_->slots.resize(max);
  t_error = kVmAudioOk;
  return pending_->pcm.data();
}

VmAudioHandle AudioEngine::SampleCreateDone() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!initialised_) return Fail(kVmAudioErrorInit);
  if (!pending_) return Fail(kVmAudioErrorUnknown);
  VmAudioHandle handle = NextHandle();
  // The move keeps the buffer at its address and leaves pending_ null, so a second call without a
  // new SampleCreate fails.
  samples_[handle] = std::move(pending_);
  t_error = kVmAudioOk;
  return handle;
}

int AudioEngine::SampleGetInfo(VmAudioHandle handle, VmAudioSampleInfo* info) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto it = samples_.find(handle);
  if (it == samples_.end()) return Fail(kVmAudioErrorHandle);
  if (!info) return Fail(kVmAudioErrorIllegalParam);
  const Sample& s = *it->second;
  *info = VmAudioSampleInfo{s.view.freq, 100, 0, s.flags, static_cast<uint32_t>(s.view.Bytes()), s.max,
                            s.view.chans};
  return 1;
}

// A paused voice counts as busy. A channel handed out but not yet started is Stopped, so the
// second pass can take its slot, even with onlyNew set.
AudioEngine::Slot* AudioEngine::ChooseSlot(Sample& sample, bool onlyNew) {
  // An unused slot first, then one whose playback has stopped.
  for (Slot& slot : sample.slots) {
    if (slot.channel == 0) return &slot;
  }
  for (Slot& slot : sample.slots) {
    if (slot.voice.state == VoiceState::Stopped) return &slot;
  }
  if (onlyNew) return nullptr;
  Slot* chosen = nullptr;
  // Volumes 40, 20, 20 with start serials 5, 9, 7 give the third slot under the volume flag;
  // without it the lowest serial wins, here the first slot.
  for (Slot& slot : sample.slots) {
    if (!chosen) {
      chosen = &slot;
    } else if (sample.flags & kVmAudioOverVolume) {
      // The quietest playback goes; among equals the one playing longest.
      if (slot.voice.volume < chosen->voice.volume ||
          (slot.voice.volume == chosen->voice.volume && slot.voice.startSerial < chosen->voice.startSerial))
        chosen = &slot;
    } else if (slot.voice.startSerial < chosen->voice.startSerial) {
      chosen = &slot;
    }
  }
  return (sample.flags & (kVmAudioOverVolume | kVmAudioOverPosition)) ? chosen : nullptr;
}

VmAudioHandle AudioEngine::SampleGetChannel(VmAudioHandle handle, int onlyNew) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto it = samples_.find(handle);
  if (it == samples_.end()) return Fail(kVmAudioErrorHandle);
  Sample& sample = *it->second;
  Slot* slot = ChooseSlot(sample, onlyNew != 0);
  if (!slot) return Fail(kVmAudioErrorNoChannel);
  if (slot->channel != 0) channels_.erase(slot->channel);  // the old playback's handle dies
  // Drops the volume, pan and position of the previous playback; the new voice is Stopped and
  // stays silent until played.
  slot->voice = Voice{};
  slot->voice.source = sample.view;
  slot->voice.freq = sample.view.freq;
  slot->voice.flags = sample.flags & kVmAudioLoop;
  slot->channel = NextHandle();
  channels_[slot->channel] = {&sample, static_cast<size_t>(slot - sample.slots.data())};
  t_error = kVmAudioOk;
  return slot->channel;
}

int AudioEngine::SampleFree(VmAudioHandle handle) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto it = samples_.find(handle);
  if (it == samples_.end()) return Fail(kVmAudioErrorHandle);
  // Channels hold raw pointers to the sample, so their entries have to go before it is destroyed.
  // Slots with channel 0 were never handed out.
  for (const Slot& slot : it->second->slots) {
    if (slot.channel != 0) channels_.erase(slot.channel);
  }
  samples_.erase(it);
  return 1;
}

}  // namespace vmaudio
