// The loading window's bitmap (Res/Loading.bmp): a dark card with the
// game's name, written as an uncompressed 24-bit BMP, the one picture the
// loading window reads straight from disk.
#include <cstdint>
#include <string>

#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"

namespace {

constexpr int32_t kWidth = 320;
constexpr int32_t kHeight = 120;

void PutU16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void PutU32(std::string& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// Bottom-up rows of BGR bytes, each padded to four bytes.
std::string EncodeBmp(const Canvas& art) {
  const uint32_t rowBytes = (static_cast<uint32_t>(art.Width()) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(art.Height());
  std::string out;
  out += "BM";
  PutU32(out, 54 + pixelBytes);
  PutU32(out, 0);
  PutU32(out, 54);
  PutU32(out, 40);
  PutU32(out, static_cast<uint32_t>(art.Width()));
  PutU32(out, static_cast<uint32_t>(art.Height()));
  PutU16(out, 1);
  PutU16(out, 24);
  PutU32(out, 0);
  PutU32(out, pixelBytes);
  PutU32(out, 2835);
  PutU32(out, 2835);
  PutU32(out, 0);
  PutU32(out, 0);
  for (int32_t y = art.Height() - 1; y >= 0; --y) {
    std::string row;
    for (int32_t x = 0; x < art.Width(); ++x) {
      const Color32 c = art.Get(x, y);
      row += static_cast<char>(c & 0xFF);
      row += static_cast<char>((c >> 8) & 0xFF);
      row += static_cast<char>((c >> 16) & 0xFF);
    }
    row.resize(rowBytes, '\0');
    out += row;
  }
  return out;
}

}  // namespace

bool DrawLoadingArt(DataSet& data) {
  Canvas art(kWidth, kHeight, 0xFF14202E);
  if (!art.Ok())
    return false;
  art.RoundRect(6, 6, kWidth - 12, kHeight - 12, 10, 0xFF7A2E1E, 0xFF4A1A12);
  TextStyle title;
  title.height = 28;
  title.bold = true;
  title.colour = 0xFFF2E6C8;
  art.DrawString(24, 24, "Vellmora麻将", title);
  TextStyle line;
  line.height = 16;
  line.colour = 0xFFE0D0B0;
  art.DrawString(24, 70, "正在载入资源…", line);
  return data.WriteFile("Res/Loading.bmp", EncodeBmp(art));
}
