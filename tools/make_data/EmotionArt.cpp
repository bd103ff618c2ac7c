// The emotion pictures: "Emotion/00.gif" to "Emotion/99.gif", 20 x 20 round
// faces on a transparent ground: ten colours, each in ten looks (a row of
// freckles that grows by one for every ten pictures, with open eyes for the
// first fifty and closed eyes for the second). The chat shows them for the
// codes /00e to /99e, one for every cell of the picker.
#include <cstdio>

#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/GifWriter.h"
#include "ui/controls/DataNames.h"

namespace {

constexpr int kSide = 20;
constexpr int kColours = 10;
constexpr int kCount = 100;

GifFrame Face(int number) {
  static const Color32 kFaces[kColours] = {0xFFF0C020, 0xFFE05040, 0xFF40A0E0, 0xFF60C050, 0xFFE080C0,
                                         0xFFF08030, 0xFFA070E0, 0xFF30C0B0, 0xFFC0C0C0, 0xFFE0E060};
  GifFrame f;
  f.width = f.height = kSide;
  const int shade = number % kColours;
  const int look = number / kColours;
  f.palette = {0xFF000000, kFaces[shade], 0xFF202020, 0xFF803010};
  f.transparent = 0;
  f.indexes.assign(kSide * kSide, 0);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const double dx = x - 9.5, dy = y - 9.5;
      const double d2 = dx * dx + dy * dy;
      uint8_t index = 0;
      if (d2 <= 9.5 * 9.5) index = d2 >= 8.5 * 8.5 ? 2 : 1;              // outline, face
      const bool eyeColumn = x == 6 || x == 7 || x == 12 || x == 13;
      if (look < 5 ? (y == 6 || y == 7) && eyeColumn : y == 7 && (eyeColumn || x == 5 || x == 14)) index = 2;  // eyes
      // The mouth: a smile that widens with the picture's number.
      if (y == 13 && x >= 7 - shade / 4 && x <= 12 + shade / 4) index = 3;
      if (y == 12 && (x == 6 - shade / 4 || x == 13 + shade / 4)) index = 3;
      // Freckles under the eyes, one more for every ten pictures, again from
      // none at fifty.
      if (y == 10 && x >= 5 && x < 5 + 2 * (look % 5) && (x - 5) % 2 == 0) index = 3;
      f.indexes[static_cast<size_t>(y * kSide + x)] = index;
    }
  return f;
}

}  // namespace

bool DrawEmotionArt(DataSet& data) {
  for (int n = 0; n < kCount; ++n) {
    const std::string bytes = EncodeGif({Face(n)});
    char name[32];
    std::snprintf(name, sizeof name, "%s/%02d.gif", kEmotionFolder, n);
    if (bytes.empty() || !data.WriteFile(name, bytes)) return false;
  }
  return true;
}
