#include "tools/gui_demo/DemoResources.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/graphics/GraphicsApi.h"
#include "engine/resources/ResourceManager.h"
#include "engine/resources/ResourceName.h"

namespace {

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

bool SavePng(TextureHandle texture, const std::string& path) {
  const bool ok = SaveTexture(texture, path.c_str(), '#', 0) != 0;
  DestroyTexture(texture);
  return ok;
}

// A two-tone tile with a soft diagonal.
bool MakeSkin(const std::string& path) {
  constexpr int kSize = 32;
  TextureHandle texture = CreateTexture(kSize, kSize, 0);
  std::vector<uint32_t> pixels(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const uint32_t shade = (x + y) % kSize < 2 ? 18 : 0;
      const bool cell = ((x / 16) + (y / 16)) % 2 == 0;
      pixels[y * kSize + x] = Rgb(20 + shade, (cell ? 92 : 80) + shade, (cell ? 62 : 54) + shade);
    }
  WriteTexturePixels(texture, 0, 0, kSize, kSize, 0, 32, pixels.data(), kSize * 4);
  return SavePng(texture, path);
}

// Four button faces side by side, from dim to bright.
bool MakeButtonStrip(const std::string& path) {
  TextureHandle texture = CreateTexture(4 * 120, 40, 0);
  for (int i = 0; i < 4; ++i) {
    const uint32_t glow = static_cast<uint32_t>(i * 18);
    FillTextureRect(texture, i * 120, 0, 120, 40, Rgb(250, 220, 120));
    FillTextureRect(texture, i * 120 + 2, 2, 116, 36, Rgb(170 + glow, 50 + glow, 36));
  }
  return SavePng(texture, path);
}

bool WriteText(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

void Put16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

// A short falling tick: 16-bit mono PCM at 22050 Hz.
bool MakeClick(const std::string& path) {
  constexpr uint32_t kRate = 22050, kSamples = kRate / 20;
  std::string pcm;
  for (uint32_t i = 0; i < kSamples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double v = std::sin(2 * 3.14159265 * (1400 - 8000 * t) * t) * std::exp(-t * 60) * 12000;
    Put16(pcm, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  std::string wav = "RIFF";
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
  return WriteText(path, wav + pcm);
}

}  // namespace

bool MakeDemoResources(const std::string& folder) {
  const std::string skin = folder + "/skin.png", strip = folder + "/button.png", script = folder + "/button.xml",
                    click = folder + "/click.wav";
  if (!MakeSkin(skin) || !MakeButtonStrip(strip) || !MakeClick(click)) return false;
  std::string frames;
  for (int i : {0, 1, 2, 3, 2, 1}) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "<aniframe texture=\"demo.button_strip\" rectangle=\"%d,0,120,40\" alpha=\"255\" delaytime=\"2\"/>",
                  i * 120);
    frames += line;
  }
  if (!WriteText(script, "<animation size=\"120,40\">" + frames + "</animation>")) return false;
  ResourceManager& rm = GetResourceManager();
  // Without a sound device the click stays silent: the effect is optional.
  if (!rm.AddResInfo(kResEffect, "demo.snd_click", click.c_str(), 0))
    std::fprintf(stderr, "no sound: the click is silent\n");
  return rm.AddResInfo(kResTexture, "demo.skin", skin.c_str(), 0) &&
         rm.AddResInfo(kResTexture, "demo.button_strip", strip.c_str(), 0) &&
         rm.AddResInfo(kResAnimate, "demo.button", script.c_str(), 0);
}
