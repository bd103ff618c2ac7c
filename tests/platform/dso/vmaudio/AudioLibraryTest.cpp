// The audio library as the engine sees it: loaded at run time, functions
// taken by name, sound measured through the WAV-file device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/AudioLibrary.h"
#include "platform/DynamicLibrary.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavBuilder.h"

namespace {

struct Library {
  platform::LibraryHandle handle = platform::LoadLibrary(VM_AUDIO_LIBRARY);
  template <typename Fn>
  Fn Get(const char* name) {
    return reinterpret_cast<Fn>(platform::FindLibraryFunction(handle, name));
  }
  VmAudioInitFn Init = Get<VmAudioInitFn>("VmAudio_Init");
  VmAudioFreeFn Free = Get<VmAudioFreeFn>("VmAudio_Free");
  VmAudioUpdateFn Update = Get<VmAudioUpdateFn>("VmAudio_Update");
  VmAudioErrorGetCodeFn Error = Get<VmAudioErrorGetCodeFn>("VmAudio_ErrorGetCode");
  VmAudioSampleLoadFn SampleLoad = Get<VmAudioSampleLoadFn>("VmAudio_SampleLoad");
  VmAudioSampleGetChannelFn GetChannel = Get<VmAudioSampleGetChannelFn>("VmAudio_SampleGetChannel");
  VmAudioStreamCreateFileFn StreamCreate = Get<VmAudioStreamCreateFileFn>("VmAudio_StreamCreateFile");
  VmAudioChannelGetInfoFn GetInfo = Get<VmAudioChannelGetInfoFn>("VmAudio_ChannelGetInfo");
  VmAudioChannelGetLengthFn GetLength = Get<VmAudioChannelGetLengthFn>("VmAudio_ChannelGetLength");
  VmAudioChannelGetDataFn GetData = Get<VmAudioChannelGetDataFn>("VmAudio_ChannelGetData");
  VmAudioChannelSetAttributesFn SetAttributes =
      Get<VmAudioChannelSetAttributesFn>("VmAudio_ChannelSetAttributes");
  VmAudioChannelSetFlagsFn SetFlags = Get<VmAudioChannelSetFlagsFn>("VmAudio_ChannelSetFlags");
  VmAudioChannelPlayFn Play = Get<VmAudioChannelPlayFn>("VmAudio_ChannelPlay");
  VmAudioChannelIsActiveFn IsActive = Get<VmAudioChannelIsActiveFn>("VmAudio_ChannelIsActive");

  // Opens the default device as the given one ("wav:PATH", "sdl", ...),
  // which the library takes from the environment as it opens.
  int InitOn(const std::string& device) {
    ::setenv("VM_AUDIO_DEVICE", device.c_str(), 1);
    const int opened = Init(kVmAudioDefaultDevice, 44100, 0, nullptr, nullptr);
    ::unsetenv("VM_AUDIO_DEVICE");
    return opened;
  }
};

class AudioLibraryTest : public ::testing::Test {
 protected:
  Library lib;
  std::string wavPath = (std::filesystem::temp_directory_path() /
                         ("vmaudio_" + std::to_string(::getpid()) + ".wav")).string();

  void SetUp() override {
    ASSERT_NE(lib.handle, nullptr) << platform::LastLibraryError();
    ::setenv("VM_AUDIO_DEVICE", ("wavstep:" + wavPath).c_str(), 1);
    ASSERT_EQ(lib.Init(kVmAudioDefaultDevice, 44100, 0, nullptr, nullptr), 1);
  }
  void TearDown() override {
    lib.Free();
    ::unsetenv("VM_AUDIO_DEVICE");
    std::filesystem::remove(wavPath);
    platform::FreeLibrary(lib.handle);
  }
  testwav::Recording Record() {
    lib.Free();
    testwav::Recording rec;
    EXPECT_TRUE(testwav::ReadRecording(wavPath, &rec));
    return rec;
  }
  VmAudioHandle Load(const std::vector<uint8_t>& wav, uint32_t max, uint32_t flags) {
    return lib.SampleLoad(1, wav.data(), 0, static_cast<uint32_t>(wav.size()), max, flags);
  }
};

TEST_F(AudioLibraryTest, SecondInitIsRefused) {
  EXPECT_EQ(lib.Init(kVmAudioDefaultDevice, 44100, 0, nullptr, nullptr), 0);
  EXPECT_EQ(lib.Error(), kVmAudioErrorAlready);
}

TEST_F(AudioLibraryTest, SamplesTakeIntegerPcmOnlyAndDecodingStreamsReadTheRest) {
  auto pcm = testwav::Constant16(1, 22050, 100, 1000);
  auto flt = testwav::ConstantFloat(2, 22050, 100, 0.5f);
  EXPECT_NE(Load(pcm, 4, 0), 0u);
  EXPECT_EQ(Load(flt, 4, 0), 0u);
  EXPECT_EQ(lib.Error(), kVmAudioErrorFormat);
  std::vector<uint8_t> junk(64, 0x41);
  EXPECT_EQ(Load(junk, 4, 0), 0u);

  VmAudioHandle stream = lib.StreamCreate(1, flt.data(), 0, flt.size(), kVmAudioDecode);
  ASSERT_NE(stream, 0u);
  VmAudioChannelInfo info{};
  ASSERT_EQ(lib.GetInfo(stream, &info), 1);
  EXPECT_EQ(info.chans, 2u);
  EXPECT_EQ(info.freq, 22050u);
  EXPECT_EQ(info.origres, 32u);
  EXPECT_EQ(info.flags & kVmAudio8Bits, 0u);
  ASSERT_EQ(lib.GetLength(stream), 400u);  // 100 frames, 2 channels, 16 bits
  std::vector<int16_t> out(200);
  EXPECT_EQ(lib.GetData(stream, out.data(), 1000), 400u);
  EXPECT_EQ(out[0], 16384);
  EXPECT_EQ(lib.GetData(stream, out.data(), 1000), 0xFFFFFFFFu);
  EXPECT_EQ(lib.Error(), kVmAudioErrorEnded);
  EXPECT_EQ(lib.Play(stream, 1), 0);  // a decoding stream is read, never played
}

TEST_F(AudioLibraryTest, FullSampleWithoutOverrideFlagGivesNoChannel) {
  VmAudioHandle sample = Load(testwav::Constant16(1, 44100, 100, 1000), 2, 0);
  VmAudioHandle c1 = lib.GetChannel(sample, 0), c2 = lib.GetChannel(sample, 0);
  ASSERT_TRUE(c1 && c2);
  lib.Play(c1, 1);
  lib.Play(c2, 1);
  EXPECT_EQ(lib.GetChannel(sample, 0), 0u);
  EXPECT_EQ(lib.Error(), kVmAudioErrorNoChannel);
}

TEST_F(AudioLibraryTest, OverVolumeReplacesTheQuietestPlayback) {
  VmAudioHandle sample = Load(testwav::Constant16(1, 44100, 4410, 1000), 2, kVmAudioOverVolume);
  VmAudioHandle loud = lib.GetChannel(sample, 0);
  VmAudioHandle quiet = lib.GetChannel(sample, 0);
  lib.SetAttributes(quiet, -1, 10, -101);
  lib.Play(loud, 1);
  lib.Play(quiet, 1);
  VmAudioHandle third = lib.GetChannel(sample, 0);
  ASSERT_NE(third, 0u);
  EXPECT_EQ(lib.IsActive(quiet), kVmAudioStopped);  // its handle is gone
  EXPECT_EQ(lib.Error(), kVmAudioErrorHandle);
  EXPECT_EQ(lib.IsActive(loud), kVmAudioPlaying);
}

TEST_F(AudioLibraryTest, RateVolumePanAndLoopShapeTheMix) {
  // 0.1 s of a mono level at 22050 Hz played at 44100 Hz lasts 0.05 s.
  VmAudioHandle sample = Load(testwav::Constant16(1, 22050, 2205, 8000), 4, 0);
  VmAudioHandle ch = lib.GetChannel(sample, 0);
  ASSERT_EQ(lib.SetAttributes(ch, 44100, 50, 100), 1);  // half volume, fully right
  lib.Play(ch, 1);
  lib.Update(100);
  auto rec = Record();
  ASSERT_EQ(rec.Frames(), 4410u);
  EXPECT_EQ(rec.samples[0], 0);       // left silent
  EXPECT_EQ(rec.samples[1], 4000);    // right at half the level
  size_t sounding = 0;
  for (size_t i = 1; i < rec.samples.size(); i += 2) sounding += rec.samples[i] != 0;
  EXPECT_NEAR(static_cast<double>(sounding), 2205.0, 2.0);
}

TEST_F(AudioLibraryTest, LoopingChannelKeepsPlaying) {
  VmAudioHandle sample = Load(testwav::Constant16(2, 44100, 441, 3000), 1, 0);
  VmAudioHandle ch = lib.GetChannel(sample, 0);
  lib.SetFlags(ch, kVmAudioLoop);
  lib.Play(ch, 1);
  lib.Update(50);
  EXPECT_EQ(lib.IsActive(ch), kVmAudioPlaying);
  auto rec = Record();
  EXPECT_EQ(rec.SoundingFrames(), rec.Frames());
}

// "wav:" records on the wall clock, as a sound card plays, with nobody
// advancing it: the file is a whole WAV while it grows, a sound played
// shows in it, and an advance by the caller adds nothing.
TEST(AudioLibraryWallClock, RecordsAsTimePassesWithoutAdvancing) {
  Library lib;
  ASSERT_NE(lib.handle, nullptr);
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("vmaudio_live_" + std::to_string(::getpid()) + ".wav")).string();
  ASSERT_EQ(lib.InitOn("wav:" + path), 1);
  auto wav = testwav::Constant16(1, 44100, 2205, 1000);  // 50 ms
  VmAudioHandle sample = lib.SampleLoad(1, wav.data(), 0, static_cast<uint32_t>(wav.size()), 1, 0);
  VmAudioHandle ch = lib.GetChannel(sample, 0);
  ASSERT_EQ(lib.Play(ch, 1), 1);
  EXPECT_EQ(lib.Update(10000), 1);
  // A quarter of a second recorded, read while the device writes on.
  testwav::Recording rec;
  testing_support::Deadline(60).Until([&] { return testwav::ReadRecording(path, &rec) && rec.Frames() >= 11025; });
  EXPECT_GE(rec.Frames(), 11025u);
  EXPECT_EQ(lib.IsActive(ch), kVmAudioStopped);
  EXPECT_EQ(lib.Free(), 1);
  ASSERT_TRUE(testwav::ReadRecording(path, &rec));
  EXPECT_EQ(rec.SoundingFrames(), 2205u);
  EXPECT_EQ(rec.Peak(), 1000);
  // Far less than the ten seconds the advance asked for.
  EXPECT_LT(rec.Frames(), 441000u);
  std::filesystem::remove(path);
  platform::FreeLibrary(lib.handle);
}

// A pipe the WAV-file device writes into, read at the test's pace: the
// reader opens it first (so the device's open does not wait), and reads
// only once told to, until the device closes it.
class PipeReader {
 public:
  explicit PipeReader(const std::string& path) {
    if (::mkfifo(path.c_str(), 0600) == 0) fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  }
  ~PipeReader() {
    if (reader_.joinable()) reader_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  bool Ready() const { return fd_ >= 0; }
  // The pipe's room, made as small as the system allows: a writer that
  // goes on while nobody reads soon has to wait.
  int Shrink() { return ::fcntl(fd_, F_SETPIPE_SZ, 1); }
  size_t Held() const {
    int n = 0;
    return ::ioctl(fd_, FIONREAD, &n) == 0 ? static_cast<size_t>(n) : 0;
  }
  void StartReading() {
    reader_ = std::thread([this] {
      ::fcntl(fd_, F_SETFL, 0);  // blocking: a read waits for the writer, and ends when it closes
      uint8_t block[65536];
      ssize_t n;
      while ((n = ::read(fd_, block, sizeof block)) > 0) bytes_.insert(bytes_.end(), block, block + n);
    });
  }
  // What came through, once the writer has closed the pipe.
  std::vector<uint8_t> Finish() {
    if (reader_.joinable()) reader_.join();
    return bytes_;
  }

 private:
  int fd_ = -1;
  std::thread reader_;
  std::vector<uint8_t> bytes_;
};

uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  uint32_t v;
  std::memcpy(&v, &b[at], 4);
  return v;
}

// The library, and a pipe in a folder of its own that its device writes.
class AudioLibraryPipe : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(lib.handle, nullptr);
    ASSERT_TRUE(pipe.Ready());
  }
  Library lib;
  testing_support::TempDir dir;
  std::string path = dir / "out.wav";
  PipeReader pipe{path};
};

// A pipe cannot be gone back over to keep a header up to date: it gets
// one WAV stream, the header once (saying the longest a WAV can hold),
// then every frame in order.
TEST_F(AudioLibraryPipe, StepsIntoAPipeAsOneWavStream) {
  ASSERT_EQ(lib.InitOn("wavstep:" + path), 1);
  pipe.StartReading();
  auto wav = testwav::Constant16(1, 44100, 2205, 1000);  // 50 ms
  VmAudioHandle sample = lib.SampleLoad(1, wav.data(), 0, static_cast<uint32_t>(wav.size()), 1, 0);
  EXPECT_EQ(lib.Play(lib.GetChannel(sample, 0), 1), 1);
  lib.Update(100);
  EXPECT_EQ(lib.Free(), 1);
  const std::vector<uint8_t> bytes = pipe.Finish();
  ASSERT_GE(bytes.size(), 44u);
  EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
  EXPECT_EQ(Get32(bytes, 4), 0xFFFFFFFFu);
  EXPECT_EQ(Get32(bytes, 40), 0xFFFFFFFFu - 36);
  ASSERT_EQ(bytes.size(), 44u + 4410 * 4) << "the header once, then 0.1 s of frames";
  testwav::Recording rec;
  rec.samples.resize(4410 * 2);
  std::memcpy(rec.samples.data(), bytes.data() + 44, 4410 * 4);
  EXPECT_EQ(rec.SoundingFrames(), 2205u);
  EXPECT_EQ(rec.Peak(), 1000);
  platform::FreeLibrary(lib.handle);
}

// A file whose writes are held up (a disk busy with other work; here a
// pipe nobody reads for a while) holds back neither the mix nor the
// recording: a sound played meanwhile plays out, and lands in the file at
// the moment it was played, as a listener heard it; nothing is lost.
TEST_F(AudioLibraryPipe, AHeldUpFileDoesNotDelayTheRecording) {
  const int room = pipe.Shrink();
  ASSERT_GT(room, 0);
  const double opening = platform::MonotonicSeconds();
  ASSERT_EQ(lib.InitOn("wav:" + path), 1);
  const double opened = platform::MonotonicSeconds();
  // A sound of at least 0.2 s, four times what the pipe holds (a page,
  // 4 KB): its writes are held up long before the sound has played out.
  // (Until the pipe is read, every step reaches Free: a device left open
  // would write into a closed pipe.)
  const uint32_t frames = std::max<uint32_t>(8820, static_cast<uint32_t>(room));
  auto wav = testwav::Constant16(1, 44100, frames, 1000);
  VmAudioHandle sample = lib.SampleLoad(1, wav.data(), 0, static_cast<uint32_t>(wav.size()), 1, 0);
  VmAudioHandle ch = lib.GetChannel(sample, 0);
  const double playing = platform::MonotonicSeconds();
  EXPECT_EQ(lib.Play(ch, 1), 1);
  const double played = platform::MonotonicSeconds();
  EXPECT_TRUE(testing_support::Deadline(20).Until([&] { return lib.IsActive(ch) != kVmAudioPlaying; }))
      << "the sound did not play on while the file's writes were held up (" << pipe.Held() << " bytes in the pipe)";
  pipe.StartReading();
  EXPECT_EQ(lib.Free(), 1);
  const std::vector<uint8_t> bytes = pipe.Finish();
  ASSERT_GE(bytes.size(), 44u);
  testwav::Recording rec;
  rec.samples.resize((bytes.size() - 44) / 2);
  std::memcpy(rec.samples.data(), bytes.data() + 44, rec.samples.size() * 2);
  size_t first = 0;
  while (first < rec.Frames() && rec.samples[first * 2] == 0) ++first;
  ASSERT_LT(first, rec.Frames()) << "the sound is not in the recording";
  // The mix starts a sound no earlier than it was played, and a round of
  // the clock later (40 ms) on a quiet machine; the bound allows a busy
  // machine's late round, not the seconds a held-up file would add.
  const double at = static_cast<double>(first) / 44100;
  EXPECT_GE(at, playing - opened - 0.001);
  EXPECT_LT(at, played - opening + testing_support::Scaled(2))
      << "the sound was played " << playing - opened << " s into the recording and starts at " << at << " s";
  EXPECT_EQ(rec.SoundingFrames(), frames);
  EXPECT_GT(rec.Frames(), first + frames);
  platform::FreeLibrary(lib.handle);
}

// The SDL back end on SDL's dummy driver: its thread pulls the mix in real
// time, so a short sound ends by itself.
TEST(AudioLibrarySdl, DummyDriverPlaysASoundToItsEnd) {
  Library lib;
  ASSERT_NE(lib.handle, nullptr);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const int opened = lib.InitOn("sdl");
  ::unsetenv("SDL_AUDIODRIVER");
  if (!opened) GTEST_SKIP() << "SDL has no dummy audio driver here";
  auto wav = testwav::Constant16(1, 44100, 2205, 1000);  // 50 ms
  VmAudioHandle sample = lib.SampleLoad(1, wav.data(), 0, static_cast<uint32_t>(wav.size()), 1, 0);
  VmAudioHandle ch = lib.GetChannel(sample, 0);
  ASSERT_EQ(lib.Play(ch, 1), 1);
  // Its thread runs in real time: a busy machine may be slow to give it a turn.
  testing_support::Deadline(30).Until([&] { return lib.IsActive(ch) != kVmAudioPlaying; });
  EXPECT_EQ(lib.IsActive(ch), kVmAudioStopped);
  EXPECT_EQ(lib.Free(), 1);
  platform::FreeLibrary(lib.handle);
}

}  // namespace
