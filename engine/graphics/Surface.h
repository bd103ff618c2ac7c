#pragma once
// The drawing interface of one window: its back buffer (the window canvas),
// the dirty list, the recording of a frame's draw calls between BeginScene
// and EndScene, and presentation of the dirty rectangles.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/graphics/CanvasDC.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/TextureRegion.h"
#include "platform/PresentSink.h"

class ParticleEmitter;

class ISurface {
 public:
  ISurface();
  virtual ~ISurface();
  ISurface(const ISurface&) = delete;
  ISurface& operator=(const ISurface&) = delete;

  virtual void SetShown(int shown);
  virtual void Clear(Color32 colour);
  virtual int BeginScene(SceneHandle scene);
  virtual int EndScene();
  virtual int Present(platform::WindowHandle window, int windowOnly);
  virtual TextureHandle CaptureRect(int32_t x, int32_t y, int32_t w, int32_t h);
  // A null or empty path names the first unused "Shot%03d.<ext>" in the
  // base folder (the user state folder when that is not writable).
  virtual int SaveScreenshot(const char* path, uint8_t code);
  virtual int Resize(int32_t w, int32_t h);
  virtual int32_t GetWidth() const;
  virtual int32_t GetHeight() const;
  virtual void InvalidateAll();
  virtual uint32_t GetDirtyCount() const;
  virtual void GetLastDirtyRect(Rect* out) const;
  virtual void Invalidate(int32_t x, int32_t y, int32_t w, int32_t h);
  virtual void InvalidateRect(const Rect* r, Rect* out);
  virtual void GetClipRect(Rect* out) const;
  virtual void SetClip(int32_t x, int32_t y, int32_t w, int32_t h);
  virtual void SetClipRect(const Rect* r, Rect* previous);
  virtual void GetExtraRect1(Rect* out) const;
  virtual uint32_t SetExtraRect1(int32_t x, int32_t y, int32_t w, int32_t h);
  virtual uint32_t SetExtraRectPtr1(const Rect* r, Rect* previous);
  virtual void GetExtraRect2(Rect* out) const;
  virtual uint32_t SetExtraRect2(int32_t x, int32_t y, int32_t w, int32_t h);
  virtual uint32_t SetExtraRectPtr2(const Rect* r, Rect* previous);
  // Modes 1 to 4; answers the previous mode, or 0 (nothing changed) for others.
  virtual int32_t SetBlendMode(int32_t mode);
  virtual int32_t GetBlendMode() const;
  virtual int DrawImage(const Rect* clip, int32_t x, int32_t y, int32_t w, int32_t h, Color32 colour, Color32 back,
                        const TextureRegion* region);
  virtual int DrawText(const Rect* clip, int32_t x, int32_t y, int32_t maxWidth, uint32_t flags, Color32 textColour,
                       Color32 back, const char* text, int32_t count);
  virtual int FillRect(const Rect* clip, int32_t x, int32_t y, int32_t w, int32_t h, Color32 frame, Color32 fill);
  virtual int DrawLine(const Rect* clip, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color32 colour);
  virtual FontHandle SetFont(FontHandle font);
  virtual FontHandle GetDefaultFont() const;
  virtual FontHandle GetFont() const;
  // Null unless the block holds all 120 bytes of EmitterParams and the
  // region has a texture and a positive size.
  virtual ParticleEmitter* CreateParticleEmitter(const void* params, size_t length, const TextureRegion* region,
                                                 int32_t anchorX, int32_t anchorY);
  virtual int Startup(platform::WindowHandle window, int32_t w, int32_t h);
  virtual int Shutdown();

  // The back buffer (null before the first Resize).
  CanvasDC* WindowCanvas() { return windowCanvas_.get(); }
  bool InScene() const { return inScene_; }

 private:
  uint32_t SetExtraRect(Rect CanvasDC::*which, const Rect* r, Rect* previous);

  platform::WindowHandle window_ = nullptr;
  std::unique_ptr<platform::PresentSink> sink_;
  FontHandle defaultFont_ = 0;
  FontHandle currentFont_ = 0;
  bool inScene_ = false;
  std::unique_ptr<CanvasDC> windowCanvas_;
  CanvasDC* target_ = nullptr;
};
