/*
 * Turns draw calls into commands that are kept for later playback. A Record call works out its
 * clip and bounding box, reserves room in the arrays it needs and has Append fill in the command
 * and geometry that all four kinds share. The commits come last, after every reservation has
 * succeeded, so a call that stops early adds no command. A refused call answers 0, while one whose
 * clips do not meet answers 1 although nothing is recorded.
 */
#include "engine/graphics/DrawRecording.h"

#include <algorithm>
#include <cstring>

#include "engine/LogFile.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/XFont.h"

namespace {

// Edges are summed in 64 bits and saturated here, so x = 2147483647 with a width of 10 ends at
// 2147483647 instead of wrapping to a negative edge.
int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

Rect Box(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return {Clamp32(left), Clamp32(top), Clamp32(right), Clamp32(bottom)};
}

// The effective clip of a call from the canvas clip and the call's clip;
// false when the two do not meet (the call then draws nothing).
bool EffectiveClip(const Rect& canvas, const Rect* call, Rect& out) {
  // A null or empty call clip means the call has none of its own; out may then be empty too, which
  // stands for unclipped.
  if (!call || call->IsEmpty()) {
    out = canvas;
  } else if (canvas.IsEmpty()) {
    out = *call;
  } else {
    out = IntersectRect(canvas, *call);
    // An empty result must not be passed on, because an empty clip is read as no clip and the call
    // would draw everywhere.
    if (out.IsEmpty()) return false;
  }
  return true;
}

// Intersecting with an empty clip would wipe out the bounds, so that case returns them uncut.
Rect CutByClip(const Rect& bounds, const Rect& clip) { return clip.IsEmpty() ? bounds : IntersectRect(bounds, clip); }

bool OnBitmap(const RecordContext& ctx, int32_t x, int32_t y, int32_t w, int32_t h) {
  return ClipToBitmap(ctx.width, ctx.height, x, y, w, h) != 0;
}

// Bytes of the first count characters (all when count is 0).
int32_t CharacterBytes(const char* text, int32_t count) {
  // A negative count also means the whole text. With a one-byte character followed by a two-byte
  // one, count 2 gives 3 bytes.
  const char* p = text;
  uint32_t code = 0;
  for (int32_t done = 0; count <= 0 || done < count; ++done) {
    const int n = ReadGbkChar(p, code);
    if (n == 0) break;
    p += n;
  }
  return static_cast<int32_t>(p - text);
}

}  // namespace

bool DrawRecording::Full() {
  if (commands_.Used() < kMaxCommands) return false;
  // The flag keeps the log to one line until Reset, however many calls are dropped.
  if (!limitLogged_) {
    WriteLog(kLogToFile, "Draw recording full: more than %zu commands in one frame are dropped.", kMaxCommands);
    limitLogged_ = true;
  }
  return true;
}

// Leaves commands_ and geometry_ uncommitted; the caller commits both once its side record is
// ready.
bool DrawRecording::Append(uint16_t kind, int32_t blendMode, const Rect& clip, int32_t side, const Rect& bounds,
                           const int32_t (&geometry)[6]) {
  DrawCommand* command = commands_.Reserve(1);
  GeometryUnit* units = geometry_.Reserve(2);
  if (!command || !units) return false;
  command->kind = kind;
  command->reserved = 0;
  // Used() is read before the commit, so it is the index of the first new unit. The last permitted
  // command, number 32767, starts at unit 65534, which still fits 16 bits.
  command->firstGeometry = static_cast<uint16_t>(geometry_.Used());
  command->geometryUnits = 2;
  command->blendMode = blendMode;
  command->clip = clip;
  command->sideIndex = side;
  command->bounds = bounds;
  // The six values fill two units of three: position and first colour, then size or end point and
  // second colour.
  std::memcpy(units, geometry, sizeof geometry);
  return true;
}

int DrawRecording::RecordDrawImage(const RecordContext& ctx, const Rect* clip, int32_t x, int32_t y, int32_t w,
                                   int32_t h, Color32 colour, Color32 back, const TextureRegion* region) {
  if (w < 0 || h < 0 || !region || region->texture == 0 || region->alpha == 0 || region->x < 0 || region->y < 0 ||
      region->w <= 0 || region->h <= 0)
    return 0;
  Rect e;
  if (!EffectiveClip(ctx.clip, clip, e)) return 1;
  const bool natural = w == 0 || h == 0;
  // One zero is enough to select the region's own size on both axes: w = 50, h = 0 with a 32 x 16
  // region gives 32 x 16.
  const int32_t dw = natural ? region->w : w, dh = natural ? region->h : h;
  if (!OnBitmap(ctx, x, y, dw, dh)) return 0;
  if (Full()) return 0;
  // Scales the colour's alpha by the region's; the + 1 lets 255 act as a full factor. Alpha 255
  // with region alpha 128 gives 256 * 128 >> 8 = 128. Colour 0 stays 0 as a whole.
  const Color32 mask =
      colour == 0 ? 0 : (ColorRgb(colour) | (((ColorA(colour) + 1) * region->alpha) >> 8) << 24);
  // Stores w and h as passed, zeros included; the resolved dw and dh serve only the tests and the
  // bounds.
  const int32_t geometry[6] = {x, y, static_cast<int32_t>(mask), w, h, static_cast<int32_t>(back)};
  TextureRegion* stored = regions_.Reserve(1);
  if (!stored) return 0;
  const Rect bounds = CutByClip(Box(x, y, int64_t{x} + dw, int64_t{y} + dh), e);
  // The uncommitted region's index is the current Used(), so this must run before
  // regions_.Commit().
  if (!Append(kDrawImage, ctx.blendMode, e, static_cast<int32_t>(regions_.Used()), bounds, geometry)) return 0;
  *stored = *region;
  regions_.Commit();
  commands_.Commit();
  geometry_.Commit();
  return 1;
}

int DrawRecording::RecordDrawText(const RecordContext& ctx, const Rect* clip, int32_t x, int32_t y, int32_t maxWidth,
                                  uint32_t flags, Color32 textColour, Color32 back, uint32_t font, const char* text,
                                  int32_t count) {
  if (textColour == 0 || !text || !*text) return 0;
  Rect e;
  if (!EffectiveClip(ctx.clip, clip, e)) return 1;
  XFont* xfont = LookupFont(font);
  if (!xfont) return 0;
  // The maximum width is a setting of the shared font object, so it is put back right after
  // measuring.
  const int32_t previous = xfont->SetMaxWidth(maxWidth);
  const TextSize size = xfont->Measure(flags, text, count);
  xfont->SetMaxWidth(previous);
  if (!OnBitmap(ctx, x, y, size.width, size.height)) return 0;
  if (Full()) return 0;
  const int32_t right = Clamp32(int64_t{x} + size.width), bottom = Clamp32(int64_t{y} + size.height);
  // Unlike images and fills, text stores its right and bottom edges here, not a width and height.
  const int32_t geometry[6] = {x, y, static_cast<int32_t>(textColour), right, bottom, static_cast<int32_t>(back)};
  const int32_t length = CharacterBytes(text, count);
  TextRecord* record = texts_.Reserve(1);
  // One byte more than the text, for the terminating zero.
  char* chars = chars_.Reserve(static_cast<size_t>(length) + 1);
  if (!record || !chars) return 0;
  if (!Append(kDrawText, ctx.blendMode, e, static_cast<int32_t>(texts_.Used()), CutByClip({x, y, right, bottom}, e),
              geometry))
    return 0;
  *record = TextRecord{font, static_cast<int32_t>(chars_.Used()), length, maxWidth, flags};
  // The text is copied into the pool, so playback does not depend on the caller's buffer.
  std::memcpy(chars, text, static_cast<size_t>(length));
  chars[length] = 0;
  chars_.Commit(static_cast<size_t>(length) + 1);
  texts_.Commit();
  commands_.Commit();
  geometry_.Commit();
  return 1;
}

int DrawRecording::RecordFillRect(const RecordContext& ctx, const Rect* clip, int32_t x, int32_t y, int32_t w,
                                  int32_t h, Color32 frame, Color32 fill) {
  // Refused only when both colours have zero alpha; a frame alone or a fill alone is still
  // recorded.
  if (w < 0 || h < 0 || (ColorA(frame) == 0 && ColorA(fill) == 0)) return 0;
  Rect e;
  if (!EffectiveClip(ctx.clip, clip, e)) return 1;
  if (Full()) return 0;
  const int32_t geometry[6] = {x, y, static_cast<int32_t>(frame), w, h, static_cast<int32_t>(fill)};
  // The frame's lines run from x to x + w - 1, so w = 0 still touches x - 1.
  const Rect bounds = Box(int64_t{x} - 1, int64_t{y} - 1, int64_t{x} + w + 1, int64_t{y} + h + 1);
  if (!Append(kDrawFill, ctx.blendMode, e, 0, CutByClip(bounds, e), geometry))
    return 0;
  commands_.Commit();
  geometry_.Commit();
  return 1;
}

int DrawRecording::RecordDrawLine(const RecordContext& ctx, const Rect* clip, int32_t x1, int32_t y1, int32_t x2,
                                  int32_t y2, Color32 colour) {
  Rect e;
  if (!EffectiveClip(ctx.clip, clip, e)) return 1;
  if (Full()) return 0;
  const int32_t geometry[6] = {x1, y1, static_cast<int32_t>(colour), x2, y2, static_cast<int32_t>(colour)};
  // Right and bottom are exclusive, so 1 is added to take in the end points: a line from (2, 5) to
  // (8, 5) gives the box 2, 5, 9, 6.
  const Rect bounds = Box(std::min(x1, x2), std::min(y1, y2), int64_t{std::max(x1, x2)} + 1,
                          int64_t{std::max(y1, y2)} + 1);
  if (!Append(kDrawLine, ctx.blendMode, e, 0, CutByClip(bounds, e), geometry)) return 0;
  commands_.Commit();
  geometry_.Commit();
  return 1;
}

void DrawRecording::Reset() {
  commands_.Reset();
  geometry_.Reset();
  regions_.Reset();
  texts_.Reset();
  // Clears the whole capacity, not just the used part, so no old text remains in the kept memory;
  // the test avoids a memset on null.
  if (chars_.Data()) std::memset(chars_.Data(), 0, chars_.Capacity());
  chars_.Clear();
  limitLogged_ = false;
}
