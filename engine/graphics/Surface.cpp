// Life cycle, scenes and presentation of a window surface.
#include "engine/graphics/Surface.h"

#include "engine/LogFile.h"
#include "engine/graphics/GraphicsPools.h"
#include "engine/graphics/ParticleEmitter.h"

ISurface::ISurface() = default;
ISurface::~ISurface() = default;

// A window is required, but a size is optional: with w or h zero only the window is stored and 1
// is returned, leaving the canvas, default font and sink unset. The sized path runs only while
// there is no canvas, so a repeated call does not build a second sink or font.
int ISurface::Startup(platform::WindowHandle window, int32_t w, int32_t h) {
  if (!window) return 0;
  window_ = window;
  if (w != 0 && h != 0 && !windowCanvas_) {
    sink_ = platform::CreatePresentSink(window);
    defaultFont_ = CreateXFont("宋体", 12, 0, 0);
    // Zero means no font chosen, which makes GetFont fall back to the default font just created.
    SetFont(0);
    // All three results are tested together, so Shutdown can release whichever of them was
    // obtained.
    if (!sink_ || !defaultFont_ || !Resize(w, h)) {
      Shutdown();
      return 0;
    }
  }
  return 1;
}

// Also undoes a half-finished Startup, so each member may still be unset. target_ is cleared first
// because it can point at the canvas destroyed next. A surface without a window has nothing to
// release and answers 1.
int ISurface::Shutdown() {
  if (!window_) return 1;
  target_ = nullptr;
  windowCanvas_.reset();
  sink_.reset();
  if (defaultFont_) DestroyXFont(defaultFont_);
  defaultFont_ = 0;
  window_ = nullptr;
  return 1;
}

// The canvas object is created once and then resized in place, so a target_ pointing at it stays
// valid. Sizes of zero or less are refused before anything changes.
int ISurface::Resize(int32_t w, int32_t h) {
  if (w <= 0 || h <= 0) return 0;
  if (!windowCanvas_) {
    windowCanvas_ = std::make_unique<CanvasDC>();
    target_ = windowCanvas_.get();
  }
  return windowCanvas_->Resize(w, h);
}

void ISurface::SetShown(int shown) {
  if (!target_) return;
  if (shown) {
    target_->mode = CanvasDC::kShown;
    target_->AddDirty(nullptr, nullptr);
  } else {
    target_->mode = CanvasDC::kHiding;
  }
}

void ISurface::Clear(Color32 colour) {
  if (target_) target_->clearColour = colour;
}

// Scenes do not nest: a second call before EndScene returns 0 and leaves the running one alone. A
// zero handle, or one that finds no canvas, records into the window canvas instead.
int ISurface::BeginScene(SceneHandle scene) {
  if (inScene_) {
    // Logged rather than shown in a box: this runs inside the frame.
    WriteLog(kLogToFileAndDebugger, "ISurface: Can't begin scene!");
    return 0;
  }
  CanvasDC* canvas = scene ? GetGraphicsPools().scenes.Get(scene) : nullptr;
  target_ = canvas ? canvas : windowCanvas_.get();
  if (!target_) return 0;
  inScene_ = true;
  target_->ResetCommands();
  return 1;
}

int ISurface::EndScene() {
  // The flush has to come before the next line, which points target_ back at the window canvas and
  // would lose track of the scene's own canvas.
  const int result = target_ ? target_->FlushDrawCommands() : 0;
  target_ = windowCanvas_.get();
  inScene_ = false;
  return result;
}

int ISurface::Present(platform::WindowHandle window, int windowOnly) {
  // With windowOnly set, nothing is presented while a scene canvas is the target.
  if (windowOnly && target_ != windowCanvas_.get()) return 0;
  if (!windowCanvas_) return 0;
  if (window && window != window_) {
    // Another window: present through a sink of its own for this call.
    auto other = platform::CreatePresentSink(window);
    return windowCanvas_->Present(other.get());
  }
  // A surface started without a size gets its sink with its first present.
  if (!sink_) sink_ = platform::CreatePresentSink(window_);
  return windowCanvas_->Present(sink_.get());
}

TextureHandle ISurface::CaptureRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  if (!windowCanvas_ || !windowCanvas_->GetBitmap() || w == 0 || h == 0) return 0;
  const TextureHandle texture = CreateTexture(w, h, 0);
  Bitmap* copy = LookupTexture(texture);
  // Covers a failed CreateTexture as well as a failed lookup. On success the caller owns the
  // texture and releases it with DestroyTexture.
  if (!copy) return 0;
  copy->CopyRect(0, 0, *windowCanvas_->GetBitmap(), x, y, w, h);
  return texture;
}

int32_t ISurface::GetWidth() const { return windowCanvas_ ? windowCanvas_->Bounds().Width() : 0; }
int32_t ISurface::GetHeight() const { return windowCanvas_ ? windowCanvas_->Bounds().Height() : 0; }

ParticleEmitter* ISurface::CreateParticleEmitter(const void* params, size_t length, const TextureRegion* region,
                                                 int32_t anchorX, int32_t anchorY) {
  if (!params || !region || region->texture == 0 || region->w <= 0 || region->h <= 0) return nullptr;
  return NewParticleEmitter(*this, params, length, *region, anchorX, anchorY);
}
