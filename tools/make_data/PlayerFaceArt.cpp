// The player face box: the default face (frame 0 a player's silhouette,
// frame 1 the same greyed, for a seat without a face) and face pictures
// "Faces/N.png", 96 x 96 portraits that the face box scales to its size.
#include <string>

#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"

namespace {

constexpr int32_t kDefault = 48, kPicture = 96;

void DrawSilhouette(Canvas& c, int32_t left, Color32 ground, Color32 figure) {
  c.RoundRect(left, 0, kDefault, kDefault, 6, ground, ground);
  c.Disc(left + 23.5, 17.5, 9.5, figure);
  c.RoundRect(left + 8, 30, 32, 24, 12, figure, figure);  // shoulders, cut by the frame
  c.Fill(left, kDefault - 2, kDefault, 2, ground);
}

// A face on a coloured ground: the middle of the picture is plain skin, so
// its centre pixel is the skin colour at any scale.
void DrawPortrait(Canvas& c, Color32 ground, Color32 hair, Color32 skin) {
  c.RoundRect(0, 0, kPicture, kPicture, 10, ground, Mix(ground, 0xFF000000, 80));
  c.Disc(47.5, 44, 34, hair);
  c.Disc(47.5, 50, 30, skin);
  c.Disc(36, 44, 3.5, 0xFF2A1A0C);
  c.Disc(59, 44, 3.5, 0xFF2A1A0C);
  c.RoundRect(38, 64, 20, 5, 2, 0xFFC04040, 0xFFA03030);
}

}  // namespace

bool DrawPlayerFaceArt(DataSet& data) {
  Canvas faces(2 * kDefault, kDefault);
  DrawSilhouette(faces, 0, 0xFF7090C0, 0xFFE8EEF8);
  DrawSilhouette(faces, kDefault, 0xFF909090, 0xFFC8C8C8);
  if (!data.AddStrip(kResDefaultFace, faces, 2)) return false;
  struct Look {
    Color32 ground, hair, skin;
  };
  const Look looks[] = {{0xFF3C7AB8, 0xFF3A2410, 0xFFF2C8A0}, {0xFF58A050, 0xFF101010, 0xFFE8B890}};
  for (size_t i = 0; i < sizeof looks / sizeof looks[0]; ++i) {
    Canvas c(kPicture, kPicture);
    DrawPortrait(c, looks[i].ground, looks[i].hair, looks[i].skin);
    if (!data.SavePicture(std::string(kFaceFolder) + "/" + std::to_string(i) + ".png", c)) return false;
  }
  return true;
}
