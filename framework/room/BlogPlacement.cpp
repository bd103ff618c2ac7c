/*
 * Computes the editor's corner from the window's edges; centred between 0 and 800, a 400-high
 * editor gets y 200.
 */
#include "framework/room/BlogPlacement.h"

BlogPlace PlaceBlogEditorIn(int32_t top, int32_t right, int32_t bottom, int32_t editorHeight, int32_t mode)
{
    BlogPlace place{right - 575, 0};
    if (mode == kBlogFromTitleBar)
        place.y = top + 50;
    else if (mode == kBlogFromGameArea)
        place.y = bottom - editorHeight - 100;
    else
        place.y = top + (bottom - top - editorHeight) / 2;
    return place;
}
