#pragma once
// What the "lists" scene shows, for its test: where the list view and the
// menu are, how the list is filled and scrolled, and the row colours.
#include <cstdint>

#include "engine/graphics/Color32.h"
#include "engine/graphics/Rect.h"

inline constexpr Rect kListsViewRect = {10, 10, 370, 250};
inline constexpr int32_t kListsRows = 50;
inline constexpr int32_t kListsFirstShown = 20;  // the row scrolled to the top
inline constexpr int32_t kListsSelected = 22;
// Rows 0 and 1 have their own backgrounds, all further rows the two
// cyclic ones in turn.
inline constexpr Color32 kListsRowBack[2] = {0xFF3A5A46u, 0xFF32503E};
inline constexpr Color32 kListsCyclicBack[2] = {0xFF2A4636u, 0xFF223C2E};
inline constexpr Color32 kListsSelectBack = 0xFFD8B25Au;
inline constexpr Rect kListsMenuRect = {390, 10, 510, 98};  // four entries of 22
inline constexpr int32_t kListsMenuDisabled = 2;            // the disabled entry
inline constexpr int32_t kListsMenuHovered = 1;             // the entry under the mouse
