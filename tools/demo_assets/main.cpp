// demo_assets: draws the engine demo's art and sound and writes them with
// their animation scripts and resource index into a folder:
//
//   demo_assets FOLDER
//
// frame.png      a 48 x 48 skin cut into nine 16 x 16 pieces (frame.xml)
// button.png     four 96 x 32 frames of a glowing button (button.xml)
// click.wav      a short click (16-bit mono PCM)
// Demo.xml       the resource index naming them
//
// The build packs the folder with packtool; nothing here is a binary blob.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "tools/make_data/Tones.h"

namespace {

constexpr Color32 kGold = 0xFFC8A040;
constexpr Color32 kDarkGold = 0xFF6E5418;
constexpr Color32 kFelt = 0xFF1E5A32;
constexpr Color32 kFeltDark = 0xFF154526;

class Canvas {
 public:
  Canvas(int32_t w, int32_t h, Color32 fill) : texture_(CreateTexture(w, h, fill)) {}
  ~Canvas() { DestroyTexture(texture_); }
  bool Ok() const { return texture_ != 0; }
  void Put(int32_t x, int32_t y, Color32 c) {
    GetTexturePixels(texture_)[y * GetTextureWidth(texture_, 0) + x] = c;
  }
  void Fill(int32_t x, int32_t y, int32_t w, int32_t h, Color32 c) { FillTextureRect(texture_, x, y, w, h, c); }
  bool Save(const std::string& path) { return SaveTexture(texture_, path.c_str(), '#', 0) != 0; }

 private:
  TextureHandle texture_;
};

bool WriteText(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

// Nine 16 x 16 pieces: a gold double border with rounded corners around felt.
bool WriteFrame(const std::string& folder) {
  Canvas c(48, 48, kFelt);
  if (!c.Ok()) return false;
  for (int32_t y = 0; y < 48; ++y)
    for (int32_t x = 0; x < 48; ++x) {
      // Distance from the outer edge, measured around the rounded corners.
      int32_t dx = x < 16 ? 16 - x : x >= 32 ? x - 31 : 0;
      int32_t dy = y < 16 ? 16 - y : y >= 32 ? y - 31 : 0;
      double d = 16.0 - std::sqrt(double(dx * dx + dy * dy));
      if (dx == 0) d = std::min(y, 47 - y);
      if (dy == 0) d = std::min(x, 47 - x);
      if (dx && dy && d < 0) c.Put(x, y, 0);  // outside the rounded corner
      else if (d < 3) c.Put(x, y, kGold);
      else if (d < 5) c.Put(x, y, kDarkGold);
      else if (d < 6) c.Put(x, y, kGold);
      else if ((x / 4 + y / 4) % 2) c.Put(x, y, kFeltDark);
    }
  return c.Save(folder + "/frame.png");
}

// Four frames of a red lacquer button whose highlight sweeps across.
bool WriteButton(const std::string& folder) {
  Canvas c(384, 32, 0);
  if (!c.Ok()) return false;
  for (int32_t f = 0; f < 4; ++f)
    for (int32_t y = 0; y < 32; ++y)
      for (int32_t x = 0; x < 96; ++x) {
        int32_t ex = std::min(x, 95 - x), ey = std::min(y, 31 - y);
        if (ex + ey < 4) continue;  // cut corners
        bool edge = ex < 2 || ey < 2;
        int32_t sweep = 24 * f + 12;
        int32_t glow = std::max(0, 40 - 3 * std::abs(x - sweep - (31 - y) / 2));
        int32_t r = std::min(255, 170 + glow), g = std::min(255, 30 + glow), b = std::min(255, 28 + glow);
        c.Put(96 * f + x, y, edge ? kGold : 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
      }
  return c.Save(folder + "/button.png");
}

// 60 ms of a falling 1.2 kHz tone with a sharp attack.
bool WriteClick(const std::string& folder) {
  constexpr uint32_t kRate = 22050, kSamples = kRate * 60 / 1000;
  std::vector<int16_t> samples;
  for (uint32_t i = 0; i < kSamples; ++i) {
    double t = double(i) / kRate;
    double v = std::sin(2 * M_PI * (1200 - 4000 * t) * t) * std::exp(-t * 70) * 0.6;
    samples.push_back(static_cast<int16_t>(v * 32767));
  }
  return WriteText(folder + "/click.wav", MonoWav(samples, kRate));
}

std::string Frame(int32_t x, int32_t y, int32_t w, int32_t h, const char* texture, int delay) {
  char line[160];
  std::snprintf(line, sizeof line,
                "  <aniframe texture=\"%s\" rectangle=\"%d,%d,%d,%d\" alpha=\"255\" delaytime=\"%d\"/>\n", texture, x, y,
                w, h, delay);
  return line;
}

bool WriteScripts(const std::string& folder) {
  std::string frame = "<animation size=\"48,48\" shift=\"0,0\">\n";
  for (int i = 0; i < 9; ++i) frame += Frame(16 * (i % 3), 16 * (i / 3), 16, 16, "frame", 1);
  frame += "</animation>\n";
  std::string button = "<animation size=\"96,32\" shift=\"0,0\">\n";
  for (int i = 0; i < 4; ++i) button += Frame(96 * i, 0, 96, 32, "button", 4);
  button += "</animation>\n";
  const char* index =
      "<resources>\n"
      "  <texture resname=\"frame\" filename=\"frame.png\"/>\n"
      "  <texture resname=\"button\" filename=\"button.png\"/>\n"
      "  <animate resname=\"frame9\" filename=\"frame.xml\"/>\n"
      "  <animate resname=\"button\" filename=\"button.xml\"/>\n"
      "  <effect resname=\"click\" filename=\"click.wav\"/>\n"
      "</resources>\n";
  return WriteText(folder + "/frame.xml", frame) && WriteText(folder + "/button.xml", button) &&
         WriteText(folder + "/Demo.xml", index);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: demo_assets FOLDER\n", stderr);
    return 2;
  }
  SetBaseDir("");
  if (!StartGraphics()) return 1;
  const std::string folder = argv[1];
  if (!WriteFrame(folder) || !WriteButton(folder) || !WriteClick(folder) || !WriteScripts(folder)) {
    std::fprintf(stderr, "demo_assets: can't write the assets into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
