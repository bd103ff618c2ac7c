// Streams and the channel operations of the audio library.
#include <algorithm>
#include <cstring>

#include "AudioEngine.h"

namespace vmaudio {

// Reads the source, parses it as WAV and points the stream's voice at the samples. The stream
// enters the table only as the last step, so a failure on the way leaves no handle behind and
// frees what was read.
VmAudioHandle AudioEngine::StreamCreate(int memory, const void* file, uint64_t offset, uint64_t length,
                                        uint32_t flags) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!initialised_) return Fail(kVmAudioErrorInit);
  auto stream = std::make_unique<Stream>();
  const uint8_t* bytes = nullptr;
  size_t size = 0;
  if (!ReadSource(memory, file, offset, length, &stream->owned, &bytes, &size)) return 0;
  WavFormat format;
  if (!ParseWav(bytes, size, &format) || format.dataBytes == 0) return Fail(kVmAudioErrorFormat);
  PcmView view{format.data, 0, format.chans, format.bits, format.freq};
  if (!format.IsPlainPcm()) {
    // Other formats are converted once; integer PCM plays from the data as it is.
    std::vector<uint8_t> converted = ConvertTo16Bit(format);
    // The conversion must be finished before this swap, since it may read from the buffer being
    // replaced. The view still names the old samples, so its data pointer is set again right
    // after.
    stream->owned.swap(converted);
    view.data = stream->owned.data();
    view.bits = 16;
    view.frames = static_cast<uint32_t>(stream->owned.size() / view.FrameBytes());
  } else {
    // Integer division drops an incomplete last frame: 1002 bytes in frames of 4 give 250 frames.
    view.frames = format.dataBytes / view.FrameBytes();
  }
  // Keeps the resolution of the source even when the samples were converted to 16 bits;
  // ChannelGetInfo reports it.
  stream->origres = format.bits;
  // Of the caller's flags only loop and decode survive. The 8-bit flag is derived from the samples
  // actually held.
  stream->flags = (flags & (kVmAudioLoop | kVmAudioDecode)) | (view.bits == 8 ? kVmAudio8Bits : 0);
  stream->voice.source = view;
  stream->voice.freq = view.freq;
  stream->voice.flags = flags & kVmAudioLoop;
  stream->voice.isStream = true;
  VmAudioHandle handle = NextHandle();
  streams_[handle] = std::move(stream);
  ClearError();
  return handle;
}

// Erasing the entry destroys the stream with the samples it owns, so pointers obtained from
// FindVoice for it are dead afterwards.
int AudioEngine::StreamFree(VmAudioHandle handle) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!streams_.erase(handle)) return Fail(kVmAudioErrorHandle);
  return 1;
}

// Resolves a handle among the channels first, then the streams. The caller must hold lock_ for as
// long as it uses the pointer. A null stream output marks a channel that is not a stream; for an
// unknown handle the output is left untouched and the error is already recorded, so callers simply
// return their failure value.
Voice* AudioEngine::FindVoice(VmAudioHandle channel, Stream** stream) {
  if (auto it = channels_.find(channel); it != channels_.end()) {
    if (stream) *stream = nullptr;
    return &it->second.first->slots[it->second.second].voice;
  }
  if (auto it = streams_.find(channel); it != streams_.end()) {
    if (stream) *stream = it->second.get();
    return &it->second->voice;
  }
  Fail(kVmAudioErrorHandle);
  return nullptr;
}

int AudioEngine::ChannelGetInfo(VmAudioHandle channel, VmAudioChannelInfo* info) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Stream* stream = nullptr;
  Voice* voice = FindVoice(channel, &stream);
  if (!voice) return 0;
  if (!info) return Fail(kVmAudioErrorIllegalParam);
  const PcmView& v = voice->source;
  uint32_t flags = stream ? stream->flags : (voice->flags | (v.bits == 8 ? kVmAudio8Bits : 0));
  *info = VmAudioChannelInfo{v.freq, v.chans, flags, stream ? stream->origres : v.bits};
  return 1;
}

// Counts the bytes of the held samples, after any conversion, so it can differ from the size in
// the file.
uint64_t AudioEngine::ChannelGetLength(VmAudioHandle channel) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Voice* voice = FindVoice(channel);
  return voice ? voice->source.Bytes() : ~0ull;
}

// Hands out the samples of a decode stream in order, with readBytes as the cursor. The last read
// may be short: with 1000 bytes in total and 900 read, a request for 400 returns 100, and the next
// call fails as ended.
uint32_t AudioEngine::ChannelGetData(VmAudioHandle channel, void* buffer, uint32_t length) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Stream* stream = nullptr;
  if (!FindVoice(channel, &stream)) return 0xFFFFFFFFu;
  if (!stream || !(stream->flags & kVmAudioDecode)) return Fail(kVmAudioErrorNotAvailable), 0xFFFFFFFFu;
  if (!buffer) return Fail(kVmAudioErrorIllegalParam), 0xFFFFFFFFu;
  const uint64_t total = stream->voice.source.Bytes();
  if (stream->readBytes >= total) return Fail(kVmAudioErrorEnded), 0xFFFFFFFFu;
  const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(length, total - stream->readBytes));
  std::memcpy(buffer, stream->voice.source.data + stream->readBytes, count);
  stream->readBytes += count;
  return count;
}

// Each value has its own "leave unchanged" range: a negative freq, a negative volume, a pan below
// -100. A freq of 0 restores the source's rate; others are clamped, so 50 becomes 100.
int AudioEngine::ChannelSetAttributes(VmAudioHandle channel, int freq, int volume, int pan) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Voice* voice = FindVoice(channel);
  if (!voice) return 0;
  if (freq == 0) voice->freq = voice->source.freq;
  else if (freq > 0) voice->freq = static_cast<uint32_t>(std::clamp(freq, 100, 384000));
  if (volume >= 0) voice->volume = static_cast<uint32_t>(std::min(volume, 100));
  if (pan >= -100) voice->pan = std::min(pan, 100);
  return 1;
}

int AudioEngine::ChannelGetAttributes(VmAudioHandle channel, uint32_t* freq, uint32_t* volume, int* pan) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Voice* voice = FindVoice(channel);
  if (!voice) return 0;
  if (freq) *freq = voice->freq;
  if (volume) *volume = voice->volume;
  if (pan) *pan = voice->pan;
  return 1;
}

int AudioEngine::ChannelSetFlags(VmAudioHandle channel, uint32_t flags) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Voice* voice = FindVoice(channel);
  if (!voice) return 0;
  // Replaces the voice's flags outright, so a call without the loop bit turns looping off.
  voice->flags = flags & kVmAudioLoop;
  return 1;
}

int AudioEngine::ChannelPlay(VmAudioHandle channel, int restart) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Stream* stream = nullptr;
  Voice* voice = FindVoice(channel, &stream);
  if (!voice) return 0;
  // Decode streams are read through ChannelGetData and cannot be played.
  if (stream && (stream->flags & kVmAudioDecode)) return Fail(kVmAudioErrorNotAvailable);
  // The position counts frames, not bytes. A voice that reached its end starts over even without
  // restart.
  const bool ended = voice->position >= voice->source.frames;
  if (restart || ended) voice->position = 0.0;
  // Resuming a paused voice keeps its old serial; any other start takes a new, higher one.
  if (restart || voice->state != VoiceState::Paused) voice->startSerial = ++startSerial_;
  voice->state = VoiceState::Playing;
  return 1;
}

int AudioEngine::ChannelStop(VmAudioHandle channel) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Voice* voice = FindVoice(channel);
  if (!voice) return 0;
  // The position stays, so a later play without restart goes on from here unless the end was
  // reached.
  voice->state = VoiceState::Stopped;
  return 1;
}

int AudioEngine::ChannelPause(VmAudioHandle channel) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Voice* voice = FindVoice(channel);
  if (!voice) return 0;
  // Only a playing voice can be paused; a second pause fails.
  if (voice->state != VoiceState::Playing) return Fail(kVmAudioErrorNotAvailable);
  voice->state = VoiceState::Paused;
  return 1;
}

uint32_t AudioEngine::ChannelIsActive(VmAudioHandle channel) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Voice* voice = FindVoice(channel);
  // An unknown handle reads as stopped, though FindVoice has recorded the error.
  if (!voice) return kVmAudioStopped;
  if (voice->state == VoiceState::Playing) return kVmAudioPlaying;
  return voice->state == VoiceState::Paused ? kVmAudioPaused : kVmAudioStopped;
}

uint64_t AudioEngine::ChannelGetPosition(VmAudioHandle channel) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Stream* stream = nullptr;
  Voice* voice = FindVoice(channel, &stream);
  if (!voice) return ~0ull;
  if (stream && (stream->flags & kVmAudioDecode)) return stream->readBytes;
  // The fraction is cut off and the result held to the end: position 2.7 with frames of 4 bytes
  // reports 8.
  uint64_t frame = std::min<uint64_t>(static_cast<uint64_t>(voice->position), voice->source.frames);
  return frame * voice->source.FrameBytes();
}

int AudioEngine::ChannelSetPosition(VmAudioHandle channel, uint64_t position) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Stream* stream = nullptr;
  Voice* voice = FindVoice(channel, &stream);
  if (!voice) return 0;
  const uint32_t frameBytes = voice->source.FrameBytes();
  // The end itself is refused too, so the last valid position lies inside the final frame.
  if (position >= voice->source.Bytes()) return Fail(kVmAudioErrorIllegalParam);
  // Rounds down to a frame start so playback never begins between channels: 1003 with frames of 4
  // bytes becomes 1000, frame 250.
  position -= position % frameBytes;
  // Both cursors move together, the byte one for decoding and the frame one for playing.
  if (stream) stream->readBytes = position;
  voice->position = static_cast<double>(position / frameBytes);
  return 1;
}

uint64_t AudioEngine::Seconds2Bytes(VmAudioHandle channel, float seconds) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Voice* voice = FindVoice(channel);
  // Written as a negation so that NaN is refused along with negative times.
  if (!voice || !(seconds >= 0.0f)) return ~0ull;
  // Cuts to whole frames before scaling: 0.5 s at 22050 Hz with frames of 4 bytes is 11025 frames,
  // 44100 bytes. The source's rate counts here, not a rate set by ChannelSetAttributes.
  return static_cast<uint64_t>(static_cast<double>(seconds) * voice->source.freq) * voice->source.FrameBytes();
}

float AudioEngine::Bytes2Seconds(VmAudioHandle channel, uint64_t position) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Voice* voice = FindVoice(channel);
  if (!voice || voice->source.freq == 0) return -1.0f;
  // The integer division ignores a partial frame; the zero-rate check above protects the second
  // division.
  return static_cast<float>(static_cast<double>(position / voice->source.FrameBytes()) / voice->source.freq);
}

}  // namespace vmaudio
