#pragma once
// The flat graphics call interface: textures, fonts and surfaces are reached
// through 32-bit handles into fixed pools. Handle 0 is never valid, and every
// call answers 0 (or null) for an invalid handle and does nothing else.
#include <cstddef>
#include <cstdint>

#include "engine/graphics/Color32.h"
#include "engine/graphics/FontTypes.h"
#include "platform/PresentSink.h"

class Bitmap;
class XFont;
class ISurface;

using TextureHandle = uint32_t;
using FontHandle = uint32_t;
using SceneHandle = uint32_t;
using SurfaceHandle = uint32_t;

// Gives the four pools their slots (textures 65536, fonts, scenes and
// surfaces 256 each). 0 (with a log line naming the pool) when a pool
// refuses, e.g. on a second call.
int InitGraphics();
// Engine start-up: InitGraphics, or 1 when the pools are already up (they
// live to the end of the process, so an engine started again keeps them).
int StartGraphics();

// Textures.
TextureHandle CreateTexture(int32_t width, int32_t height, Color32 fill);
// size 0: source is a path read with LoadFile; otherwise size bytes of image
// data in memory (never changed). The format is chosen by the leading bytes.
TextureHandle LoadTexture(const void* source, size_t size);
int DestroyTexture(TextureHandle texture);
// which != 0: the width; which = 0: the row stride in pixels.
int32_t GetTextureWidth(TextureHandle texture, int which);
int32_t GetTextureHeight(TextureHandle texture);
uint32_t* GetTexturePixels(TextureHandle texture);
int WriteTexturePixels(TextureHandle texture, int32_t x, int32_t y, int32_t w, int32_t h, Color32 key, int bits,
                       const void* source, int32_t sourceStrideBytes);
int FillTextureRect(TextureHandle texture, int32_t x, int32_t y, int32_t w, int32_t h, Color32 colour);
int CopyTextureRect(TextureHandle dst, int32_t dx, int32_t dy, TextureHandle src, int32_t sx, int32_t sy, int32_t w,
                    int32_t h);
// Format codes: '"' BMP, '#' PNG, '$' JPEG, '%' TGA, anything else PGF.
int SaveTexture(TextureHandle texture, const char* path, uint8_t code, int compress);

// Fonts.
FontHandle CreateXFont(const char* face, int32_t height, uint32_t style, uint32_t ignored);
FontHandle CreateXFontIndirect(const LogFont* description, uint32_t style, uint32_t ignored);
int DestroyXFont(FontHandle font);
const LogFont* GetFontLogFont(FontHandle font);
int32_t GetFontHeight(FontHandle font);
// Width in the low 32 bits, height in the high 32 bits; 0 for an empty text.
uint64_t MeasureText(FontHandle font, int32_t maxWidth, uint32_t flags, const char* text, int32_t count);
int GetCharPosX(FontHandle font, const char* text, int32_t index, int rightEdge, int32_t* x);
int GetCharAtX(FontHandle font, const char* text, int32_t x, int32_t* index, int32_t* pastMiddle);

// Surfaces.
SurfaceHandle CreateSurface(platform::WindowHandle window, int32_t width, int32_t height);
int DestroySurface(SurfaceHandle surface);
ISurface* GetSurface(SurfaceHandle surface);

// Engine-internal lookups (no lock, one bounds test).
Bitmap* LookupTexture(TextureHandle texture);
XFont* LookupFont(FontHandle font);
