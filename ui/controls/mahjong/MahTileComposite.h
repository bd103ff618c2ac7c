#pragma once
// The layers of one tile (body, face, marker) composed once into a texture
// of the tile's own and drawn as one image, where that gives exactly the
// pixels of drawing the layers in turn: every layer drawn plainly (source
// alpha, no global alpha, not stretched, clipped or playing), and wherever a
// layer above the first is neither clear nor opaque, the layers below it
// opaque, so that what lies under the tile never shows through a mix of two
// layers. The texture is re-made whenever a layer's image or place changes.
// The layers are read only when the tile's count of its children's changes
// (GUI::ChildLookCount) differs from the one of the last draw.
#include <cstddef>
#include <cstdint>

#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Rect.h"
#include "engine/graphics/TextureRegion.h"

class GUI;
class ISurface;

class MahTileComposite {
 public:
  static constexpr size_t kMaxLayers = 4;

  MahTileComposite() = default;
  ~MahTileComposite() { Release(); }
  MahTileComposite(const MahTileComposite&) = delete;
  MahTileComposite& operator=(const MahTileComposite&) = delete;

  // Draws the layers (bottom first) of a tile at window position (x, y) as
  // one image, answering where (window coordinates) and whether the image
  // was made afresh; false, with nothing drawn, when they must be drawn in
  // turn. looks: the tile's ChildLookCount now.
  bool Draw(GUI* const* layers, size_t count, uint32_t looks, int32_t x, int32_t y, Rect* drawn, bool* remade);
  // Draws the image of the last draw again at (x, y) when that draw gave
  // one and the tile's ChildLookCount is still looks; false, with nothing
  // drawn, otherwise (Draw then reads the layers).
  bool DrawAgain(ISurface* surface, uint32_t looks, int32_t x, int32_t y, Rect* drawn);
  // Drops the texture (the next draw makes it again).
  void Release();
  // The composed image of the last draw (texture 0: none).
  const TextureRegion& Image() const { return image_; }

 private:
  struct Layer {
    TextureRegion region;
    int32_t x = 0, y = 0;  // from the tile's window position
    bool operator==(const Layer& o) const {
      return region.texture == o.region.texture && region.x == o.region.x && region.y == o.region.y &&
             region.w == o.region.w && region.h == o.region.h && region.alpha == o.region.alpha && x == o.x &&
             y == o.y;
    }
  };
  // The layers as they are drawn now; false when one cannot be composed.
  static bool ReadLayers(GUI* const* layers, size_t count, int32_t x, int32_t y, Layer* out, size_t* used);
  bool Compose();

  Layer layers_[kMaxLayers];
  size_t layerCount_ = 0;
  bool known_ = false;   // layers_ holds what was composed last
  bool exact_ = false;   // the composite gives the layered pixels
  bool drawn_ = false;   // the last Draw drew it, for the count looks_
  uint32_t looks_ = 0;
  Rect bounds_;          // of the composite, from the tile's window position
  TextureHandle texture_ = 0;
  TextureRegion image_;
};

// How many times tile composites were made (tests: a tile whose look did
// not change makes none).
uint64_t MahTileCompositeBuildCount();
