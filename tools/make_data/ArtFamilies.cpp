/*
 * Holds the table that pairs a label with a draw function, all of one signature, so a caller can
 * run the drawing as a single loop and name the entry that failed.
 */
#include "tools/make_data/ArtFamilies.h"

const ArtFamily* ArtFamilies(int* count) {
  static const ArtFamily kFamilies[] = {
      {"control sounds", &DrawControlSounds},
      {"buttons", &DrawButtonArt},
      {"title bar buttons", &DrawTitleButtonArt},
      {"panels", &DrawPanelArt},
      {"chat page", &DrawChatPageArt},
      {"scroll bars", &DrawScrollBarArt},
      {"digits and clocks", &DrawDigitArt},
      {"emotion pictures", &DrawEmotionArt},
      {"tiles", &DrawTileArt},
      {"tile group", &DrawTileGroupArt},
      {"cards", &DrawCardArt},
      {"table signs", &DrawTableArt},
      {"table buttons", &DrawTableButtonArt},
      {"loading window", &DrawLoadingArt},
      {"emotion picker", &DrawEmotionPickerArt},
      {"player faces", &DrawPlayerFaceArt},
      {"item slots", &DrawItemArt},
      {"blog editor", &DrawBlogEditArt},
      {"game voices", &DrawGameVoices},
      {"lists", &DrawListArt},
      {"menus", &DrawMenuArt},
      {"room icons", &DrawUserIconArt},
      {"game area", &DrawGameAreaArt},
      {"tournament panels", &DrawMatchArt},
      {"advertisement places", &DrawAdArt},
      {"web pages", &DrawPageArt},
  };
  *count = static_cast<int>(sizeof kFamilies / sizeof kFamilies[0]);
  // The table is static, so the pointer stays good after the return. The length goes out through
  // count, which must not be null, because a bare pointer cannot tell it.
  return kFamilies;
}
