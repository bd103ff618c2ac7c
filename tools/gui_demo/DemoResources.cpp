/*
 * Computes the demo's pictures and click sound from formulas, wraps them in memory as complete BMP
 * and WAV files, and registers them with the resource manager together with an animation script.
 * Both formats store numbers low byte first, so their fields are written through Put16 and Put32.
 * The script refers to the button strip by its resource name, so the two names must stay the same.
 */
#include "tools/gui_demo/DemoResources.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <string>
#include "engine/resources/ResourceManager.h"
#include "engine/resources/ResourceName.h"

namespace {

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

void Put16(std::string& s, uint32_t v);
void Put32(std::string& s, uint32_t v);

// A 32-bit top-down BMP file in memory.
std::string Bmp(int32_t w, int32_t h, const std::vector<uint32_t>& pixels) {
  std::string b = "BM";
  // The pixels start after 54 bytes, a 14-byte file header and a 40-byte info header; the 32 by 32
  // skin makes 54 + 4096 = 4150 bytes.
  Put32(b, static_cast<uint32_t>(54 + pixels.size() * 4));
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(w));
  // A negative height marks the rows as stored from the top down; a positive one would show the
  // picture upside down.
  Put32(b, static_cast<uint32_t>(-h));
  Put16(b, 1);
  Put16(b, 32);
  for (int i = 0; i < 6; ++i) Put32(b, 0);
  for (uint32_t p : pixels) Put32(b, p);
  return b;
}

// A two-tone tile with a soft diagonal.
std::string MakeSkin() {
  constexpr int kSize = 32;
  std::vector<uint32_t> pixels(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // The sum wraps at the tile's size, so the diagonal runs on unbroken from one tile into the
      // next when the skin is repeated.
      const uint32_t shade = (x + y) % kSize < 2 ? 18 : 0;
      const bool cell = ((x / 16) + (y / 16)) % 2 == 0;
      pixels[y * kSize + x] = Rgb(20 + shade, (cell ? 92 : 80) + shade, (cell ? 62 : 54) + shade);
    }
  return Bmp(kSize, kSize, pixels);
}

// Four button faces side by side, from dim to bright.
std::string MakeButtonStrip() {
  constexpr int kW = 4 * 120, kH = 40;
  std::vector<uint32_t> pixels(kW * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const int i = x / 120, cx = x % 120;
      const bool edge = cx < 2 || cx >= 118 || y < 2 || y >= 38;
      // The glow goes from 0 to 54, so red reaches at most 224. Rgb does not clamp, and a value
      // above 255 would spill into the next channel.
      const uint32_t glow = static_cast<uint32_t>(i * 18);
      pixels[y * kW + x] = edge ? Rgb(250, 220, 120) : Rgb(170 + glow, 50 + glow, 36);
    }
  return Bmp(kW, kH, pixels);
}

void Put16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

// A short falling tick: 16-bit mono PCM at 22050 Hz, as a WAV file.
std::string MakeClick() {
  constexpr uint32_t kRate = 22050, kSamples = kRate / 20;
  std::string pcm;
  for (uint32_t i = 0; i < kSamples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch falls from 1400 Hz to about 600 Hz over the 0.05 s, since the phase's slope is
    // 1400 - 16000t, while the volume fades to about 5 percent, so the sound ends without a loud
    // cut.
    const double v = std::sin(2 * 3.14159265 * (1400 - 8000 * t) * t) * std::exp(-t * 60) * 12000;
    // The value goes through int16_t first because converting a negative double straight to an
    // unsigned type is undefined.
    Put16(pcm, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  std::string wav = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: the other 36 header bytes plus 2204 of samples
  // give 2240.
  Put32(wav, static_cast<uint32_t>(36 + pcm.size()));
  wav += "WAVEfmt ";
  Put32(wav, 16);
  Put16(wav, 1);
  Put16(wav, 1);
  Put32(wav, kRate);
  Put32(wav, kRate * 2);
  Put16(wav, 2);
  Put16(wav, 16);
  wav += "data";
  Put32(wav, static_cast<uint32_t>(pcm.size()));
  return wav + pcm;
}

}  // namespace

bool MakeDemoResources() {
  std::string frames;
  // The faces go up and back down without repeating either end, so the loop runs smoothly from the
  // last entry to the first; face 3 is cut from x = 360.
  for (int i : {0, 1, 2, 3, 2, 1}) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "<aniframe texture=\"demo.button_strip\" rectangle=\"%d,0,120,40\" alpha=\"255\" delaytime=\"2\"/>",
                  i * 120);
    frames += line;
  }
  const std::string script = "<animation size=\"120,40\">" + frames + "</animation>";
  const std::string skin = MakeSkin(), strip = MakeButtonStrip(), click = MakeClick();
  auto add = [](int type, const char* name, const std::string& bytes) {
    return GetResourceManager().AddResInfo(type, name, bytes.data(), static_cast<uint32_t>(bytes.size())) != 0;
  };
  // Without a sound device the click stays silent: the effect is optional.
  if (!add(kResEffect, "demo.snd_click", click)) std::fprintf(stderr, "no sound: the click is silent\n");
  // The strip is added before the script that names it, and the first failure skips the rest.
  return add(kResTexture, "demo.skin", skin) && add(kResTexture, "demo.button_strip", strip) &&
         add(kResAnimate, "demo.button", script);
}
