#include "ui/controls/ZoomBackUI.h"

#include <algorithm>

#include "engine/graphics/GraphicsApi.h"
#include "engine/resources/ResourceManager.h"
#include "ui/controls/BlitTransformed.h"
#include "ui/controls/FormatStatic.h"
#include "ui/controls/uiQuadCtrl.h"

namespace {
// Numbers the images every zoom-back control registers; only the UI thread
// shows images.
int g_backImageCounter = 0;
}  // namespace

ZoomBackUI::ZoomBackUI() = default;

ZoomBackUI::~ZoomBackUI() {
  // The layer (a child) goes with the base; it only points at the texture.
  ReleaseImage();
}

int ZoomBackUI::OnCreate(int32_t, int32_t) {
  auto* layer = new uiQuadCtrl;
  if (!layer->Create("缩放层", 0, 0, nullptr, 0) || !AddChild(layer, 0, 0)) {
    delete layer;
    layer_ = nullptr;
    return 0;
  }
  layer_ = layer;
  return 1;
}

void ZoomBackUI::OnSize(int32_t width, int32_t height) {
  GUI::OnSize(width, height);
  if (!layer_) return;
  layer_->SetSize(width, height);
  ShowRect(width, height);
}

void ZoomBackUI::ShowRect(int32_t width, int32_t height) {
  if (!layer_) return;
  if (texture_ == 0) {
    layer_->SetQuad(nullptr);
  } else {
    // Never more than the texture holds: a control larger than its scaled
    // image keeps the image at its size, centred.
    layer_->SetQuad(texture_, 0, 0, std::min(width, GetTextureWidth(texture_, 1)),
                    std::min(height, GetTextureHeight(texture_)), 255);
  }
  layer_->CenterIn(this, 0, 0);
}

void ZoomBackUI::ReleaseImage() {
  if (layer_) layer_->SetQuad(nullptr);
  if (ownsTexture_ && texture_) DestroyTexture(texture_);
  texture_ = 0;
  ownsTexture_ = false;
  if (!registered_.empty()) RemoveResInfo(kResTexture, registered_.c_str());
  registered_.clear();
}

int ZoomBackUI::SetImage(const char* file, int32_t width, int32_t height) {
  if (!file || !*file) return 0;
  ReleaseImage();
  const std::string name = FormatStatic("BackImage%d", g_backImageCounter);
  if (!AddResInfo(kResTexture, name.c_str(), file, 0)) return 0;
  ++g_backImageCounter;
  const uint32_t loaded = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(GetResourceObject(kResTexture, name.c_str())));
  if (width != 0 || height != 0) {
    const TextureHandle scaled = width > 0 && height > 0 ? CreateTexture(width, height, 0) : 0;
    const PixelView source = PixelView::Of(loaded);
    if (scaled && source.width > 0 && source.height > 0) {
      BlitTransformed(PixelView::Of(scaled), source, 0.0, static_cast<double>(width) / source.width,
                      static_cast<double>(height) / source.height);
    }
    // The source has been copied (or is of no use): give it back at once.
    RemoveResInfo(kResTexture, name.c_str());
    if (!scaled) return 0;
    texture_ = scaled;
    ownsTexture_ = true;
  } else {
    texture_ = loaded;
    registered_ = name;
    SetSize(GetTextureWidth(loaded, 1), GetTextureHeight(loaded));
  }
  ShowRect(GetTextureWidth(texture_, 1), GetTextureHeight(texture_));
  return 1;
}
