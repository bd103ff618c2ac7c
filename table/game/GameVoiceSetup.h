#pragma once
// The game's voices and animations: one male and one female voice for each of
// the 34 distinct tiles, and for the six action keys (chow, pung, the three
// kongs, win) a voice of each and the animation control that shows it.
// Flowers have no voice.

class MahTableClient;

void SetupGameVoices(MahTableClient& client);
