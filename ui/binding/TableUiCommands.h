#pragma once
// The handlers of the UI commands the table screens are driven with (show,
// animations, texts, numbers, clocks and the tile widgets).
class UiCommandTable;

void RegisterTableUiCommands(UiCommandTable& table);
