#pragma once
// The image widgets of the "lists" scene: the emotion picker with its
// highlight on a cell, a player's face box, an image scaled by the
// zoom-back control and an item panel. They sit in a block whose top-left
// corner the scene chooses; the offsets below are from that corner.
#include <cstdint>

#include "engine/graphics/Rect.h"

class SceneHost;

// Where the "lists" scene puts the block (right of the list and menu).
inline constexpr int32_t kListsImagesLeft = 540, kListsImagesTop = 20;
inline constexpr int32_t kListsPickerX = 0, kListsPickerY = 0;  // 436 x 204
inline constexpr int32_t kListsHighlightCell = 17;
inline constexpr Rect kListsFaceBox = {0, 216, 210, 330};
inline constexpr Rect kListsZoom = {224, 216, 324, 316};  // the control; the image is scaled to 72 x 72
inline constexpr int32_t kListsZoomSide = 72;
inline constexpr const char kListsZoomPicture[] = "Faces/0.png";
inline constexpr Rect kListsPanel = {0, 340, 260, 540};

// Builds the widgets with their top-left corner at (left, top) of the scene
// root; false when one cannot be made.
bool AddListsImageWidgets(SceneHost& host, int32_t left, int32_t top);
