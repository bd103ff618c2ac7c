#pragma once
// Image files built in memory for the codec tests: our own writers' output
// and a few forms only other writers produce (palette, interlaced, CMYK).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"

using Bytes = std::vector<uint8_t>;

// Fills a bitmap with distinct pixels and alphas.
void FillPattern(Bitmap& b);
Bytes ReadWholeFile(const std::string& path);
std::string TempPath(const std::string& name);
// Saves with a writer and reads the file back.
using SaveFn = std::function<int(const Bitmap&, const char*)>;
Bytes SaveAndRead(const Bitmap& b, const std::string& name, const SaveFn& save);

Bytes PalettePngWithTransparency();  // 2 x 1, palette entries 0 (alpha 0x40) and 1 (opaque)
Bytes InterlacedPng();
// A 2 x 2 PNG (69 bytes) whose header declares another size.
Bytes PngDeclaring(uint32_t width, uint32_t height);
Bytes GreyJpeg();                    // 8 x 8 grey 100
// The grey JPEG (a few hundred bytes) with another size in its frame header.
Bytes JpegDeclaring(uint16_t width, uint16_t height);
// A PGF file of the given size, compression byte and data.
Bytes PgfDeclaring(uint32_t width, uint32_t height, uint8_t compression, const Bytes& data);
Bytes CmykJpeg();
Bytes Bmp(int32_t width, int32_t height, int bits, uint32_t imageSize, const Bytes& pixels);
