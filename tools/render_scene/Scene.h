#pragma once
// A scripted scene for the headless renderer and its golden-image test:
// images in every blend mode, tiling, fills, frames and lines, optional GBK
// text with an end ellipsis and wrapping, drawn as two frames (the second
// redraws two dirty rectangles only).
#include "engine/graphics/Surface.h"

constexpr int32_t kSceneWidth = 320;
constexpr int32_t kSceneHeight = 200;

// Creates the scene's textures (freed by ReleaseScene).
struct SceneTextures {
  TextureHandle sprite = 0;  // 32 x 32, colours with a radial alpha
  TextureHandle tile = 0;    // 10 x 10 checker
};
SceneTextures CreateSceneTextures();
void ReleaseScene(const SceneTextures& textures);

// Draws and presents frame 1 (everything) and frame 2 (two dirty rectangles).
void RenderScene(ISurface& surface, const SceneTextures& textures, bool withText);
