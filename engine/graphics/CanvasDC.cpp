/*
 * Collects changed areas of a canvas, replays the recorded draw calls into them and hands them to
 * a sink. FlushDrawCommands must run before Present, because Present empties the dirty list that
 * both work from. A flush leaves the recording in place; ResetCommands is what empties it. The
 * back buffer may be larger than the bounds.
 */
#include "engine/graphics/CanvasDC.h"

#include <vector>

#include "engine/LogFile.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/ImageCodecs.h"

int CanvasDC::Resize(int32_t w, int32_t h) {
  if (w <= 0 || h <= 0) return 0;
  if (bounds_.Width() == w && bounds_.Height() == h && bitmap_) return 1;
  // A 200 x 100 buffer serves 150 x 80 as it is, but 150 x 120 replaces it with one of exactly 150
  // x 120.
  if (!bitmap_ || bitmap_->Width() < w || bitmap_->Height() < h) {
    try {
      bitmap_ = std::make_unique<Bitmap>(w, h, 0);
    } catch (const BitmapException&) {
      // Logged, not shown in a box: this runs inside the frame.
      WriteLog(kLogToFileAndDebugger, "CanvasDC::Resize(%d, %d)", w, h);
      return 0;
    }
  }
  bounds_ = {0, 0, w, h};
  dirty_.SetAll(bounds_);
  return 1;
}

RecordContext CanvasDC::Context() const {
  return {clip, blendMode, bitmap_ ? bitmap_->Width() : 0, bitmap_ ? bitmap_->Height() : 0};
}

void CanvasDC::ResetCommands() {
  clip = Rect{};
  recording_.Reset();
}

int CanvasDC::FlushDrawCommands() {
  if (mode == kHidden) {
    dirty_.Clear();
    return 1;
  }
  if (!bitmap_) return 1;
  // The clear wipes the whole buffer, so everything must be replayed, not just what was dirty.
  if (clearColour != 0) {
    bitmap_->Clear(clearColour);
    clearColour = 0;
    dirty_.SetAll(bounds_);
  }
  dirty_.Merge();
  for (uint32_t i = 0; i < dirty_.Count(); ++i) recording_.Play(*bitmap_, dirty_.At(i));
  return 1;
}

int CanvasDC::Present(platform::PresentSink* sink) {
  if (dirty_.Count() > 0) {
    if (sink && bitmap_) {
      std::vector<platform::PresentRect> rects;
      for (uint32_t i = 0; i < dirty_.Count(); ++i) {
        const Rect& r = dirty_.At(i);
        int32_t x = r.left, y = r.top, w = r.Width(), h = r.Height();
        // The empty test must come first: ClipToBitmap reads a width or height of 0 as "up to the
        // edge", so an entry emptied by Merge would become the whole bitmap.
        if (r.IsEmpty() || !ClipToBitmap(bitmap_->Width(), bitmap_->Height(), x, y, w, h)) continue;
        rects.push_back({x, y, x + w, y + h});
      }
      const platform::PixelFrame frame{bitmap_->Pixels(), bitmap_->Width(), bitmap_->Height(), bitmap_->StrideBytes()};
      if (!rects.empty()) sink->Present(frame, rects.data(), static_cast<int>(rects.size()));
    }
    dirty_.Clear();
  }
  // A hiding canvas gets this last present; later flushes drop its dirty list.
  if (mode == kHiding) mode = kHidden;
  return 1;
}

uint32_t CanvasDC::UpdateExtraRects() {
  auto set = [](const Rect& r) { return r.left != r.right && r.top != r.bottom; };
  if (set(aux1) && set(aux2)) {
    auxActive = 1;
    AddDirty(&aux1, nullptr);
    AddDirty(&aux2, nullptr);
  } else {
    auxActive = 0;
    AddDirty(nullptr, nullptr);
    mode = kShown;
  }
  return auxActive;
}

int CanvasDC::SaveImage(const char* path, uint8_t code) const {
  if (!bitmap_ || bounds_.IsEmpty()) return 0;
  try {
    Bitmap copy(bounds_.Width(), bounds_.Height(), 0);
    copy.CopyRect(0, 0, *bitmap_, 0, 0, bounds_.Width(), bounds_.Height());
    return ::SaveImage(copy, path, code, true);
  } catch (const BitmapException&) {
    return 0;
  }
}
