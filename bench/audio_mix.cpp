// The audio mixer mixing eight playing channels for one second of 44.1 kHz
// stereo, in the 1024-frame blocks a device asks for: music, speech and
// effects at their own rates, volumes and pans, every one looping so all
// eight play throughout. realtime_pct is the share of that second spent
// mixing (wall clock).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Clock.h"
#include "platform/dso/vmaudio/Mixer.h"

namespace {

constexpr uint32_t kRate = 44100, kBlock = 1024;

struct Source {
  std::vector<uint8_t> bytes;
  vmaudio::PcmView view;
};

// A tone of `seconds` at `hz`, as 8-bit unsigned or 16-bit signed PCM.
Source Tone(uint32_t freq, uint32_t chans, uint32_t bits, double hz, double seconds) {
  Source s;
  const uint32_t frames = static_cast<uint32_t>(freq * seconds);
  s.bytes.resize(static_cast<size_t>(frames) * chans * bits / 8);
  for (uint32_t f = 0; f < frames; ++f)
    for (uint32_t c = 0; c < chans; ++c) {
      const double v = std::sin(6.283185307 * hz * (c + 1) * f / freq);
      const size_t at = (static_cast<size_t>(f) * chans + c) * bits / 8;
      if (bits == 8) {
        s.bytes[at] = static_cast<uint8_t>(128 + 100 * v);
      } else {
        const int16_t value = static_cast<int16_t>(20000 * v);
        s.bytes[at] = static_cast<uint8_t>(value & 0xFF);
        s.bytes[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
      }
    }
  s.view = {s.bytes.data(), frames, chans, bits, freq};
  return s;
}

void BM_MixEightChannelsOneSecond(benchmark::State& state) {
  std::vector<Source> sources;
  sources.push_back(Tone(44100, 2, 16, 220, 2.0));  // music
  sources.push_back(Tone(22050, 1, 16, 300, 0.7));  // speech
  sources.push_back(Tone(22050, 1, 16, 350, 0.5));
  sources.push_back(Tone(16000, 1, 16, 400, 0.4));
  sources.push_back(Tone(11025, 1, 8, 500, 0.2));   // effects
  sources.push_back(Tone(11025, 1, 8, 700, 0.15));
  sources.push_back(Tone(44100, 1, 16, 900, 0.1));
  sources.push_back(Tone(48000, 2, 16, 150, 0.3));
  std::vector<vmaudio::Voice> voices(sources.size());
  std::vector<vmaudio::Voice*> playing;
  for (size_t i = 0; i < voices.size(); ++i) {
    vmaudio::Voice& v = voices[i];
    v.source = sources[i].view;
    v.freq = sources[i].view.freq;
    v.volume = 60 + static_cast<uint32_t>(i) * 5;
    v.pan = static_cast<int32_t>(i) * 25 - 100;
    v.flags = 0x4;  // loop
    v.Restart(i + 1);
    playing.push_back(&v);
  }
  vmaudio::Mixer mixer;
  mixer.SetOutputRate(kRate);
  std::vector<int16_t> out(kBlock * 2);
  const double t0 = platform::MonotonicSeconds();
  for (auto _ : state) {
    for (uint32_t done = 0; done < kRate; done += kBlock) {
      mixer.Render(playing, out.data(), std::min(kBlock, kRate - done));
      benchmark::DoNotOptimize(out.data());
    }
  }
  const double seconds = platform::MonotonicSeconds() - t0;
  state.counters["realtime_pct"] = 100.0 * seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MixEightChannelsOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
