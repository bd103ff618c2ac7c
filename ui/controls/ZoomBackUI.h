#pragma once
// Shows one image file, registered with the resource manager while it is
// shown, either at the image's own size (the control takes that size) or
// scaled into a given size by BlitTransformed and centred on the control.
// Player faces and screenshot previews use it.
//
// Each shown image is registered under a name of its own, "BackImage%d"
// from one process-wide counter; names are never reused. The control gives
// its registration back when it shows another image and when it is
// destroyed, and a scaled image's source right after the copy, so a face
// box that shows many faces keeps at most one of them.
#include <cstdint>
#include <string>

#include "engine/gui/GUI.h"

class uiQuadCtrl;

class ZoomBackUI : public GUI {
 public:
  ZoomBackUI();
  ~ZoomBackUI() override;
  int OnCreate(int32_t width, int32_t height) override;
  void OnSize(int32_t width, int32_t height) override;

  // width and height 0: the image at its own size; otherwise scaled into
  // width x height (the control keeps its size). 0 for an empty name, a
  // file the manager cannot load, or a scaled size it cannot make; the
  // previous image is gone then.
  int SetImage(const char* file, int32_t width, int32_t height);

  uiQuadCtrl* GetLayer() const { return layer_; }
  uint32_t GetTexture() const { return texture_; }
  // The resource this control has listed ("BackImage%d"), empty for none.
  const std::string& GetRegisteredName() const { return registered_; }

 private:
  void ReleaseImage();
  // The shown texture's rectangle (0, 0, width, height), cut to the texture.
  void ShowRect(int32_t width, int32_t height);

  uiQuadCtrl* layer_ = nullptr;
  uint32_t texture_ = 0;
  bool ownsTexture_ = false;  // made here by scaling, not the manager's
  std::string registered_;
};
