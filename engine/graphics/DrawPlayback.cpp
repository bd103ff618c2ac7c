// Playback of a recording into one dirty rectangle.
#include "engine/LogFile.h"
#include "engine/graphics/DrawRecording.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/LineOps.h"
#include "engine/graphics/XFont.h"

namespace {

// Adds in 64 bits and limits each edge to the 32-bit range: x = 2147483600 with w = 100 gives a
// right edge of 2147483647 instead of wrapping round.
Rect Span(int64_t x, int64_t y, int64_t w, int64_t h) {
  auto c = [](int64_t v) { return static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v); };
  return {c(x), c(y), c(x + w), c(y + h)};
}

void DrawBack(Bitmap& target, const Rect& r, Color32 back) {
  if (ColorA(back) != 0) target.BlendRect(r.left, r.top, r.Width(), r.Height(), back);
}

// Draws a texture region in one of two forms. With both w and h non-zero the region is tiled over
// that size; otherwise it is drawn once at its own size, tinted by the mask colour if there is
// one. In g, 0 and 1 are the position, 2 the mask, 3 and 4 the size, 5 the backing colour.
void DrawImage(Bitmap& target, int32_t mode, const int32_t* g, const TextureRegion& region, const Rect& area) {
  const Bitmap* texture = LookupTexture(region.texture);
  if (!texture) return;  // destroyed since it was recorded
  const int32_t x = g[0], y = g[1], w = g[3], h = g[4];
  const Color32 mask = static_cast<Color32>(g[2]), back = static_cast<Color32>(g[5]);
  if (w != 0 && h != 0) {
    const Rect t = IntersectRect(Span(x, y, w, h), area);
    if (t.IsEmpty()) return;
    DrawBack(target, t, back);
    switch (mode) {
      // The full rectangle is passed with t as the clip, so the tiles stay anchored at (x, y)
      // whichever dirty rectangle is being played.
      case kBlendAlpha: target.TileBlend(x, y, w, h, *texture, region.x, region.y, region.w, region.h, region.alpha, &t); break;
      case kBlendAdd: target.TileAdd(x, y, w, h, *texture, region.x, region.y, region.w, region.h, region.alpha, &t); break;
      case kBlendSub: target.TileSub(x, y, w, h, *texture, region.x, region.y, region.w, region.h, region.alpha, &t); break;
      case kBlendGrey: target.TileGrey(x, y, w, h, *texture, region.x, region.y, region.w, region.h, region.alpha, &t); break;
      default: break;
    }
    return;
  }
  const Rect t = IntersectRect(Span(x, y, region.w, region.h), area);
  if (t.IsEmpty()) return;
  // The backing goes down before the image, and also when the region's alpha is 0.
  DrawBack(target, t, back);
  // Moves the source by as much as the clip cut off: with x = 10, t.left = 15 and region.x = 32,
  // reading starts at column 37.
  const int32_t sx = region.x + (t.left - x), sy = region.y + (t.top - y);
  const int32_t tw = t.Width(), th = t.Height();
  // A mask takes the place of the region's alpha, which is not used on this path.
  if (mask != 0) {
    switch (mode) {
      case kBlendAlpha: target.BlendColour(t.left, t.top, *texture, sx, sy, tw, th, mask); break;
      case kBlendAdd: target.AddColour(t.left, t.top, *texture, sx, sy, tw, th, mask); break;
      case kBlendSub: target.SubColour(t.left, t.top, *texture, sx, sy, tw, th, mask); break;
      case kBlendGrey: target.GreyColour(t.left, t.top, *texture, sx, sy, tw, th, mask); break;
      default: break;
    }
    return;
  }
  switch (mode) {
    case kBlendAlpha:
      if (region.alpha == 255)
        target.Blend(t.left, t.top, *texture, sx, sy, tw, th);
      else if (region.alpha != 0)
        target.BlendAlpha(t.left, t.top, *texture, sx, sy, tw, th, region.alpha);
      break;
    case kBlendAdd: target.AddAlpha(t.left, t.top, *texture, sx, sy, tw, th, region.alpha); break;
    case kBlendSub: target.SubAlpha(t.left, t.top, *texture, sx, sy, tw, th, region.alpha); break;
    case kBlendGrey: target.GreyAlpha(t.left, t.top, *texture, sx, sy, tw, th, region.alpha); break;
    default: break;
  }
}

}  // namespace

// Draws one command, limited to area. Each command owns two consecutive geometry units, flattened
// here into six numbers whose meaning depends on the kind; sideIndex picks the region or text
// record that goes with it.
void DrawRecording::PlayOne(Bitmap& target, const DrawCommand& command, const Rect& area) const {
  int32_t g[6];
  for (int i = 0; i < 2; ++i) {
    const GeometryUnit& unit = geometry_.At(static_cast<size_t>(command.firstGeometry) + i);
    g[i * 3] = unit.v[0];
    g[i * 3 + 1] = unit.v[1];
    g[i * 3 + 2] = unit.v[2];
  }
  switch (command.kind) {
    case kDrawImage:
      DrawImage(target, command.blendMode, g, regions_.At(static_cast<size_t>(command.sideIndex)), area);
      break;
    case kDrawText: {
      // For text, g[3] and g[4] are the right and bottom edges, not a width and height.
      const Rect t = IntersectRect({g[0], g[1], g[3], g[4]}, area);
      const TextRecord& record = texts_.At(static_cast<size_t>(command.sideIndex));
      XFont* font = LookupFont(record.font);
      if (t.IsEmpty() || !font) return;
      // DrawText gets a bare pointer without the length, so the range is checked here. The text
      // must end before the last used element; the exception is caught in Play.
      if (record.offset < 0 || static_cast<size_t>(record.offset) + record.length >= chars_.Used())
        throw mosk::memory::memory_exception(mosk::memory::memory_exception::kOutOfRange);
      // The font is shared beyond this command, so the values the setters answer are kept and put
      // back after drawing.
      const int32_t maxWidth = font->SetMaxWidth(record.maxWidth);
      const Color32 colour = font->SetTextColor(static_cast<Color32>(g[2]));
      const Color32 back = font->SetBackColor(static_cast<Color32>(g[5]));
      font->DrawText(target, g[0], g[1], record.flags, chars_.Data() + record.offset, t,
                     static_cast<BlendMode>(command.blendMode));
      font->SetMaxWidth(maxWidth);
      font->SetTextColor(colour);
      font->SetBackColor(back);
      break;
    }
    case kDrawFill: {
      // Fills and frames always blend in mode 1.
      const Color32 frame = static_cast<Color32>(g[2]), fill = static_cast<Color32>(g[5]);
      if (ColorA(fill) != 0) {
        const Rect r = IntersectRect(Span(g[0], g[1], g[3], g[4]), area);
        if (!r.IsEmpty()) target.BlendRect(r.left, r.top, r.Width(), r.Height(), fill);
      }
      // A frame of the fill's own opaque colour lies on pixels the fill has
      // just stored with that colour (w, h > 0: its lines run inside the
      // fill), so drawing it would change nothing.
      const bool hidden = frame == fill && ColorA(fill) == 255 && g[3] > 0 && g[4] > 0;
      if (ColorA(frame) != 0 && !hidden) {
        // DrawFrame takes the last column and row themselves: x = 10 with w = 5 gives a right edge
        // of 14.
        const Rect corners = Span(g[0], g[1], int64_t{g[3]} - 1, int64_t{g[4]} - 1);
        DrawFrame(target, corners.left, corners.top, corners.right, corners.bottom, frame, area);
      }
      break;
    }
    case kDrawLine:
      // For a line, g[3] and g[4] are the second end point.
      if (ColorA(static_cast<Color32>(g[2])) != 0) DrawClippedLine(target, g[0], g[1], g[3], g[4], static_cast<Color32>(g[2]), area);
      break;
    default:
      break;
  }
}

// Replays the commands in recorded order, so later ones lie over earlier ones. Flat rectangles,
// such as entries emptied by DirtyRectList::Merge, return at once.
int DrawRecording::Play(Bitmap& target, const Rect& dirty) const {
  if (dirty.left == dirty.right || dirty.top == dirty.bottom) return 1;
  try {
    for (size_t i = 0; i < commands_.Used(); ++i) {
      const DrawCommand& command = commands_.At(i);
      // One box test: a command outside the dirty rectangle costs nothing more.
      if (!RectsOverlap(command.bounds, dirty)) continue;
      // An empty clip means the command was recorded without one, so the dirty rectangle alone
      // limits it.
      const Rect area = command.clip.IsEmpty() ? dirty : IntersectRect(dirty, command.clip);
      if (area.IsEmpty()) continue;
      PlayOne(target, command, area);
    }
  } catch (const mosk::memory::memory_exception& e) {
    // The remaining commands are skipped for this rectangle, what was already drawn stays, and the
    // answer is still 1.
    WriteLog(kLogToFile, "Draw playback stopped: a command refers beyond the recording (%u).", e.code());
  }
  return 1;
}
