#pragma once
// Where the blog editor opens inside the main window (its top, right and
// bottom edges): 575 pixels left of its right edge, and by how it was opened: 50 below the top (title bar),
// 100 above the bottom (game area), else centred.
#include <cstdint>

enum BlogMode : int32_t {
    kBlogCentred = 0,
    kBlogFromTitleBar = 1,
    kBlogFromGameArea = 2,
};

struct BlogPlace {
    int32_t x;
    int32_t y;
};

BlogPlace PlaceBlogEditorIn(int32_t top, int32_t right, int32_t bottom, int32_t editorHeight, int32_t mode);
