/*
 * These tests play short constant-level sounds through the sound module and check what comes out.
 * In the fixture the output device writes a WAV file and its clock moves only when Advance is
 * called, so lengths and peaks can be worked out exactly. A test loads and plays, advances the
 * clock, then calls Record, which shuts the module down and reads the file back. The tests outside
 * the fixture cover a library that cannot be used and a machine with no device.
 */
#include "engine/SoundModule.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/AudioLibrary.h"
#include "platform/DynamicLibrary.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavBuilder.h"

namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

// Runs the module on the WAV-file device; the test drives the device's
// clock through the library itself (the same loaded copy).
class SoundModuleTest : public ::testing::Test {
 protected:
  TempDir dir;
  LogCapture log;
  std::string wavPath = dir / "out.wav";
  // The test's own handle on the library, which gives access to functions the module does not
  // expose.
  platform::LibraryHandle lib = nullptr;

  void SetUp() override {
    ::setenv("VM_AUDIO_DEVICE", ("wavstep:" + wavPath).c_str(), 1);
    // InitSound reads the device from the environment, so the variable is set first. The later
    // checks need a real device, hence the stop if the module went silent.
    ASSERT_EQ(InitSound(VM_AUDIO_LIBRARY, 44100), 1);
    ASSERT_FALSE(IsNoSoundDevice());
    lib = platform::LoadLibrary(VM_AUDIO_LIBRARY);
  }
  void TearDown() override {
    UnloadSound();
    platform::FreeLibrary(lib);
    ::unsetenv("VM_AUDIO_DEVICE");
  }
  // Fn must be the exact type of the named function, because the cast checks nothing.
  template <typename Fn>
  Fn Get(const char* name) {
    return reinterpret_cast<Fn>(platform::FindLibraryFunction(lib, name));
  }
  void Advance(uint32_t ms) { Get<VmAudioUpdateFn>("VmAudio_Update")(ms); }
  uint32_t RateOf(SoundHandle channel) {
    uint32_t freq = 0;
    Get<VmAudioChannelGetAttributesFn>("VmAudio_ChannelGetAttributes")(channel, &freq, nullptr, nullptr);
    return freq;
  }
  // Unloads before reading so that the device has finished with the file. Nothing can be played
  // afterwards until InitSound is called again; the second unload in TearDown does no harm.
  testwav::Recording Record() {
    UnloadSound();
    testwav::Recording rec;
    EXPECT_TRUE(testwav::ReadRecording(wavPath, &rec));
    return rec;
  }
  static SoundHandle Effect(const std::vector<uint8_t>& wav) {
    return LoadEffect(wav.data(), static_cast<uint32_t>(wav.size()));
  }
};

// 4410 frames at 44100 Hz last 0.1 s, half of the 200 ms (8820 frames) that are advanced. All six
// calls return a channel, but the peak of 8000 shows just four copies of 2000 being summed.
TEST_F(SoundModuleTest, SixPlaybacksAtOnceMixAtMostFour) {
  SoundHandle sample = Effect(testwav::Constant16(1, 44100, 4410, 2000));
  ASSERT_NE(sample, 0u);
  for (int i = 0; i < 6; ++i) EXPECT_NE(PlayEffect(sample), 0u);
  Advance(200);
  auto rec = Record();
  EXPECT_EQ(rec.freq, 44100u);
  EXPECT_EQ(rec.Frames(), 8820u);
  EXPECT_EQ(rec.SoundingFrames(), 4410u);
  EXPECT_EQ(rec.Peak(), 4 * 2000);
}

TEST_F(SoundModuleTest, PlayEffectExScalesTheRateAndTruncates) {
  SoundHandle slow = Effect(testwav::Constant16(1, 22050, 2205, 1000));
  // This sound is only 100 frames long and starts together with the slow one, so it ends inside it
  // and does not change the count of sounding frames.
  SoundHandle fast = Effect(testwav::Constant16(2, 44100, 100, 1000));
  SoundHandle channel = PlayEffectEx(slow, 100, 0, 1.5f, 0);
  ASSERT_NE(channel, 0u);
  EXPECT_EQ(RateOf(channel), 33075u);
  // 44100 times 0.9999 is 44095.59, and the fraction is cut off rather than rounded up to 44096.
  EXPECT_EQ(RateOf(PlayEffectEx(fast, 100, 0, 0.9999f, 0)), 44095u);
  Advance(200);
  // 0.1 s of sound at 1.5 times its rate lasts 2940 output frames.
  EXPECT_NEAR(static_cast<double>(Record().SoundingFrames()), 2940.0, 2.0);
}

TEST_F(SoundModuleTest, LoopedEffectKeepsPlaying) {
  // The sample lasts 10 ms and the clock runs for 100 ms, so a sound in every frame means that it
  // repeats without gaps. Volume 50 halves the level from 1000 to 500.
  SoundHandle sample = Effect(testwav::Constant16(1, 44100, 441, 1000));
  ASSERT_NE(PlayEffectEx(sample, 50, 0, 1.0f, 1), 0u);
  Advance(100);
  auto rec = Record();
  EXPECT_EQ(rec.SoundingFrames(), rec.Frames());
  EXPECT_EQ(rec.Peak(), 500);
}

// Data the library refuses as a sample is decoded with its own channel
// count and full length, so mono and stereo both play at the right speed.
TEST_F(SoundModuleTest, DecodedEffectsKeepTheirFormatAndLength) {
  for (uint32_t chans : {1u, 2u}) {
    SCOPED_TRACE(chans);
    // Does nothing on the first pass, as SetUp has already loaded the module. On the second pass
    // it is needed, because Record unloaded it.
    ASSERT_EQ(InitSound(VM_AUDIO_LIBRARY, 44100), 1);
    auto wav = testwav::ConstantFloat(chans, 22050, 2205, 0.25f);
    SoundHandle sample = Effect(wav);
    ASSERT_NE(sample, 0u);
    VmAudioSampleInfo info{};
    Get<VmAudioSampleGetInfoFn>("VmAudio_SampleGetInfo")(sample, &info);
    EXPECT_EQ(info.chans, chans);
    // Decoding gives 16-bit data, two bytes a value: 2205 frames make 4410 bytes in mono and 8820
    // in stereo.
    EXPECT_EQ(info.length, 2205u * chans * 2);
    EXPECT_EQ(info.max, 4u);
    PlayEffect(sample);
    Advance(200);
    auto rec = Record();
    // 2205 frames at 22050 Hz are 0.1 s, or 4410 output frames; a wrong channel count would double
    // or halve this. The level 0.25 of 32768 gives the peak of 8192.
    EXPECT_NEAR(static_cast<double>(rec.SoundingFrames()), 4410.0, 2.0);
    EXPECT_NEAR(rec.Peak(), 8192, 2);
  }
}

TEST_F(SoundModuleTest, EffectsAndStreamsFromFiles) {
  auto wav = testwav::Constant16(2, 44100, 100, 1000);
  std::string path = dir.Write("fx.wav", std::string(wav.begin(), wav.end()));
  EXPECT_NE(LoadEffect(path.c_str(), 0), 0u);
  EXPECT_EQ(LoadEffect((dir / "missing.wav").c_str(), 0), 0u);

  SoundHandle fromFile = LoadStream(path.c_str(), 0);
  ASSERT_NE(fromFile, 0u);
  EXPECT_EQ(KeptStreamCount(), 1u);
  SoundHandle fromMemory = LoadStream(wav.data(), static_cast<uint32_t>(wav.size()));
  ASSERT_NE(fromMemory, 0u);
  EXPECT_EQ(KeptStreamCount(), 1u);  // the caller keeps memory data
  // Freeing the memory stream must leave the count alone, since it was never added; only freeing
  // the file stream brings it to zero.
  EXPECT_EQ(FreeStream(fromMemory), 1);
  EXPECT_EQ(KeptStreamCount(), 1u);
  EXPECT_EQ(FreeStream(fromFile), 1);
  EXPECT_EQ(KeptStreamCount(), 0u);

  std::string junk = dir.Write("junk.wav", "not a sound at all");
  EXPECT_EQ(LoadStream(junk.c_str(), 0), 0u);
  EXPECT_TRUE(log.Has("Can't load stream. filename = " + junk));
  EXPECT_EQ(LoadEffect(junk.c_str(), 0), 0u);  // refused even by the decoder: no line
  EXPECT_FALSE(log.Has("Can't load effect"));
}

TEST_F(SoundModuleTest, SecondInitIsANoOp) {
  // The path does not exist, so returning 1 without a log line shows that a loaded module does not
  // try the new library at all.
  EXPECT_EQ(InitSound("/nowhere/else.so", 44100), 1);
  EXPECT_FALSE(log.Has("Can't load sound module"));
}

// A null path falls back to the default library name, and the second library loads but reports
// another interface version. After both failures every call must still be harmless: loads and
// plays return 0, and UnloadSound returns 1 with nothing loaded.
TEST(SoundModuleLoading, MissingOrForeignLibraryLeavesTheModuleUnloaded) {
  LogCapture log;
  EXPECT_EQ(InitSound(nullptr, 44100), 0);
  EXPECT_TRUE(log.Has(std::string("Can't load sound module ") + kDefaultSoundLibrary + "."));
  EXPECT_EQ(InitSound(VM_WRONG_AUDIO_LIBRARY, 44100), 0);
  EXPECT_TRUE(log.Has(std::string("Incorrect sound module ") + VM_WRONG_AUDIO_LIBRARY + " version."));
  EXPECT_FALSE(IsSoundLoaded());
  auto wav = testwav::Constant16(1, 44100, 10, 1);
  EXPECT_EQ(LoadEffect(wav.data(), static_cast<uint32_t>(wav.size())), 0u);
  EXPECT_EQ(PlayEffect(1), 0u);
  EXPECT_EQ(PlayEffectEx(1, 100, 0, 1.0f, 0), 0u);
  EXPECT_EQ(FreeStream(1), 0);
  EXPECT_EQ(UnloadSound(), 1);
}

// Having no device is not a failure of InitSound, which still returns 1. The log is cleared after
// the one notice so that the empty text proves later loads fail quietly.
TEST(SoundModuleLoading, NoDeviceGivesTheSilentModeWithoutLoadLines) {
  LogCapture log;
  ::setenv("VM_AUDIO_DEVICE", "none", 1);
  ASSERT_EQ(InitSound(VM_AUDIO_LIBRARY, 44100), 1);
  ::unsetenv("VM_AUDIO_DEVICE");
  EXPECT_TRUE(IsNoSoundDevice());
  EXPECT_TRUE(log.Has("Sound system init failed, using no sound."));
  log.Clear();
  auto wav = testwav::Constant16(1, 44100, 10, 1);
  EXPECT_EQ(LoadEffect(wav.data(), static_cast<uint32_t>(wav.size())), 0u);
  EXPECT_EQ(LoadStream(wav.data(), static_cast<uint32_t>(wav.size())), 0u);
  EXPECT_EQ(log.Text(), "");
  UnloadSound();
}

// A machine without a sound device: SDL audio on ALSA asked for a card that
// is not there (AUDIODEV). The player is told once, in the log and in one
// line on the terminal; ALSA's own complaints do not reach the terminal,
// and the game runs on silently.
TEST(SoundModuleLoading, AFailedDeviceSaysSoInOneTerminalLineAndNothingElse) {
  LogCapture log;
  TempDir dir;
  ::setenv("VM_AUDIO_DEVICE", "sdl", 1);
  ::setenv("SDL_AUDIODRIVER", "alsa", 1);
  ::setenv("AUDIODEV", "hw:97", 1);
  // Flushed before descriptor 2 is redirected, so that earlier output does not end up in the
  // capture. The descriptor itself is swapped because ALSA writes from inside the process without
  // going through the engine's log.
  std::fflush(stderr);
  const int terminal = ::dup(2);
  std::FILE* capture = std::fopen((dir / "stderr.txt").c_str(), "w");
  ASSERT_NE(capture, nullptr);
  ::dup2(::fileno(capture), 2);
  const int loaded = InitSound(VM_AUDIO_LIBRARY, 44100);
  const bool silent = IsNoSoundDevice();
  // The terminal is put back before any expectation runs, so that a failure message is not
  // swallowed by the capture file.
  std::fflush(stderr);
  ::dup2(terminal, 2);
  ::close(terminal);
  std::fclose(capture);
  for (const char* name : {"VM_AUDIO_DEVICE", "SDL_AUDIODRIVER", "AUDIODEV"}) ::unsetenv(name);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(silent);
  // The whole file is compared, so one extra line from any library fails the test.
  EXPECT_EQ(TempDir::Read(dir / "stderr.txt"), "LOG: Sound system init failed, using no sound.\r\n");
  EXPECT_TRUE(log.Has("Sound system init failed, using no sound."));
  UnloadSound();
}

}  // namespace
