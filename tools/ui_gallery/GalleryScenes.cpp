/*
 * Keeps the table that pairs each scene's name and window size with its builder, and finds a row
 * by exact name.
 */
#include "tools/ui_gallery/GalleryScenes.h"

#include <cstring>

#include "tools/ui_gallery/EditScene.h"

// The table is static, so the pointers handed out stay valid and nobody frees them; count must not
// be null.
const GalleryScene* GalleryScenes(int* count) {
  static const GalleryScene kScenes[] = {
      {"art", 480, 360, &BuildArtScene},
      {"buttons", 440, 200, &BuildButtonsScene},
      {"basic", 480, 300, &BuildBasicScene},
      {"chat", 360, 240, &BuildChatScene},
      {"table", 1024, 738, &BuildTableScene},
      {"endpanel", 1024, 738, &BuildEndPanelScene},
      {"edit", edit_scene::kWidth, edit_scene::kHeight, &BuildEditScene},
      {"cards", 1024, 738, &BuildCardsScene},
      {"cardslist", 400, 400, &BuildCardsListScene},
      {"lists", 990, 580, &BuildListsScene},
  };
  *count = static_cast<int>(sizeof kScenes / sizeof kScenes[0]);
  return kScenes;
}

const GalleryScene* FindGalleryScene(const char* name) {
  int count = 0;
  const GalleryScene* scenes = GalleryScenes(&count);
  // A null name ends the loop before strcmp can read it.
  for (int i = 0; name && i < count; ++i)
    if (std::strcmp(scenes[i].name, name) == 0) return &scenes[i];
  return nullptr;
}
