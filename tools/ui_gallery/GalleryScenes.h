#pragma once
// The control gallery's scenes: each builds its controls in code under the
// scene root of a SceneHost, on the injected tick count.
//
// Adding a scene: write its builder in a file of its own (ArtScene.cpp is an
// example), declare it below and add one line to the list in
// GalleryScenes.cpp. Builders answer false when a control can't be made.
#include <cstdint>

class SceneHost;

using BuildScene = bool (*)(SceneHost& host);

struct GalleryScene {
  const char* name;
  int32_t width, height;  // of the window
  BuildScene build;
};

// Every scene, in the list's order.
const GalleryScene* GalleryScenes(int* count);
// The scene of that name, or null.
const GalleryScene* FindGalleryScene(const char* name);

// Every animation the data set names (DataNames.h), each frame side by side.
bool BuildArtScene(SceneHost& host);
// Buttons in their four states, check boxes, a radio group, and effects.
bool BuildButtonsScene(SceneHost& host);
// The basic controls in their states, without text (tests/tools/ui_gallery
// compares it with a golden picture).
bool BuildBasicScene(SceneHost& host);
// A chat view with 30 coloured lines and emotion pictures, scrolled to the
// end; one line is a <script> drawn as text.
bool BuildChatScene(SceneHost& host);
// A list view of 50 rows with an image column scrolled to row 20, a menu
// with a disabled entry, outlined and turned texts, an emotion grid, a face
// box, a scaled image and an item panel (ListsScene.cpp).
bool BuildListsScene(SceneHost& host);
// The tile widgets of a table in play (TableScene.cpp).
bool BuildTableScene(SceneHost& host);
// An edit with a selection and the caret, a password field, and the blog
// editor in both layouts (EditScene.h).
bool BuildEditScene(SceneHost& host);
// A deck dealing 13 cards to each of four hands in flight (CardsScene.cpp).
bool BuildCardsScene(SceneHost& host);
// A cards list of two rows, the first under the mouse.
bool BuildCardsListScene(SceneHost& host);
// The settlement panel of a won hand with two fans (EndPanelScene.cpp).
bool BuildEndPanelScene(SceneHost& host);
