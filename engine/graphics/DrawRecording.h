#pragma once
// Draw calls do not touch pixels: each is checked, its effective clip worked
// out, and a fixed-size command with its geometry (and for images and text a
// side record) appended. The recording is played back once per dirty
// rectangle, clipped to it, in recording order.
#include <cstdint>

#include "engine/GrowBuffer.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/RecordArray.h"
#include "engine/graphics/TextureRegion.h"

enum DrawKind : uint16_t { kDrawImage = 0, kDrawText = 1, kDrawFill = 3, kDrawLine = 4 };

struct DrawCommand {
  uint16_t kind = 0;
  uint16_t reserved = 0;
  uint16_t firstGeometry = 0;  // index of its first geometry unit
  uint16_t geometryUnits = 0;  // always 2
  int32_t blendMode = 0;
  Rect clip;                   // empty: none
  int32_t sideIndex = 0;       // image region or text record; 0 for fills and lines
  Rect bounds;                 // every pixel it may touch, cut by its clip: the one box test of playback
};

struct GeometryUnit {
  int32_t v[3];
};

struct TextRecord {
  uint32_t font = 0;
  int32_t offset = 0;  // into the character pool
  int32_t length = 0;  // bytes
  int32_t maxWidth = 0;
  uint32_t flags = 0;
};

// What a recording call takes from its canvas.
struct RecordContext {
  Rect clip;          // the canvas clip; empty: none
  int32_t blendMode;  // recorded with the command
  int32_t width;      // the canvas bitmap's size
  int32_t height;
};

class DrawRecording {
 public:
  // The 16-bit geometry index (two units per command) limits one recording.
  static constexpr size_t kMaxCommands = 32768;

  int RecordDrawImage(const RecordContext& ctx, const Rect* clip, int32_t x, int32_t y, int32_t w, int32_t h,
                      Color32 colour, Color32 back, const TextureRegion* region);
  int RecordDrawText(const RecordContext& ctx, const Rect* clip, int32_t x, int32_t y, int32_t maxWidth,
                     uint32_t flags, Color32 textColour, Color32 back, uint32_t font, const char* text,
                     int32_t count);
  int RecordFillRect(const RecordContext& ctx, const Rect* clip, int32_t x, int32_t y, int32_t w, int32_t h,
                     Color32 frame, Color32 fill);
  int RecordDrawLine(const RecordContext& ctx, const Rect* clip, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     Color32 colour);

  // Plays every command clipped to the dirty rectangle. Answers 1.
  int Play(Bitmap& target, const Rect& dirty) const;
  // Empties the five arrays (their memory zeroed, kept).
  void Reset();
  size_t CommandCount() const { return commands_.Used(); }

 private:
  bool Append(uint16_t kind, int32_t blendMode, const Rect& clip, int32_t side, const Rect& bounds,
              const int32_t (&geometry)[6]);
  bool Full();
  void PlayOne(Bitmap& target, const DrawCommand& command, const Rect& area) const;

  RecordArray<DrawCommand> commands_;
  RecordArray<GeometryUnit> geometry_;
  RecordArray<TextureRegion> regions_;
  RecordArray<TextRecord> texts_;
  GrowBuffer chars_;
  bool limitLogged_ = false;
};
