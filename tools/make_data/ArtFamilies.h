#pragma once
// The families of art and sound that make_data draws, one source file each
// (ButtonArt.cpp, PanelArt.cpp, ...). Adding a family: write its Draw
// function in a file of its own, declare it here and add one line to the
// list in ArtFamilies.cpp. Families run in list order; a family adds its
// resources through DataSet and answers false on any failure.
class DataSet;

using DrawArtFamily = bool (*)(DataSet& data);

struct ArtFamily {
  const char* name;
  DrawArtFamily draw;
};

// Every family, in the order they are drawn.
const ArtFamily* ArtFamilies(int* count);

bool DrawControlSounds(DataSet& data);
bool DrawButtonArt(DataSet& data);
bool DrawTitleButtonArt(DataSet& data);
bool DrawPanelArt(DataSet& data);
bool DrawChatPageArt(DataSet& data);
bool DrawScrollBarArt(DataSet& data);
bool DrawDigitArt(DataSet& data);
bool DrawEmotionArt(DataSet& data);
bool DrawTileArt(DataSet& data);
bool DrawTileGroupArt(DataSet& data);
bool DrawCardArt(DataSet& data);
bool DrawTableArt(DataSet& data);
bool DrawTableButtonArt(DataSet& data);
bool DrawLoadingArt(DataSet& data);
bool DrawEmotionPickerArt(DataSet& data);
bool DrawPlayerFaceArt(DataSet& data);
bool DrawItemArt(DataSet& data);
bool DrawBlogEditArt(DataSet& data);
bool DrawGameVoices(DataSet& data);
bool DrawListArt(DataSet& data);
bool DrawMenuArt(DataSet& data);
bool DrawUserIconArt(DataSet& data);
bool DrawGameAreaArt(DataSet& data);
bool DrawMatchArt(DataSet& data);
bool DrawAdArt(DataSet& data);
bool DrawPageArt(DataSet& data);
