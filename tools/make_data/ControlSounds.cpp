// The basic controls' sounds: a soft tick when the mouse enters a button, a
// click when it is pressed and a rising blip when a box is checked.
#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/Tones.h"

bool DrawControlSounds(DataSet& data) {
  return data.AddEffect(kSndHover, ToneWav({1800, 1500, 25, 120, 0.25})) &&
         data.AddEffect(kSndPress, ToneWav({1200, 600, 60, 70, 0.6})) &&
         data.AddEffect(kSndCheck, ToneWav({700, 1400, 70, 40, 0.4}));
}
