// The texture calls of the graphics interface.
#include <memory>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/GraphicsPools.h"
#include "engine/graphics/ImageCodecs.h"
#include "engine/resources/FileAccess.h"

namespace {

// Takes over the bitmap and moves ownership to the pool, which holds a plain pointer. The release
// comes only after Add has succeeded, so there is one owner at each step. A null bitmap gives 0,
// which lets callers pass a decoder's result on unchecked.
TextureHandle AddTexture(std::unique_ptr<Bitmap> bitmap) {
  if (!bitmap) return 0;
  const int64_t handle = GetGraphicsPools().textures.Add(bitmap.get());
  if (handle < 0) return 0;  // full pool: the bitmap is freed here
  bitmap.release();
  return static_cast<TextureHandle>(handle);
}

}  // namespace

TextureHandle CreateTexture(int32_t width, int32_t height, Color32 fill) {
  // Only zero sizes are refused here; other sizes the bitmap rejects arrive as a BitmapException
  // and also become 0.
  if (width == 0 || height == 0) return 0;
  try {
    return AddTexture(std::make_unique<Bitmap>(width, height, fill));
  } catch (const BitmapException&) {
    return 0;
  }
}

// The size selects the meaning of source: nonzero means an encoded image of that many bytes in
// memory, zero means source is a file path to load.
TextureHandle LoadTexture(const void* source, size_t size) {
  if (!source) return 0;
  if (size != 0) return AddTexture(ReadImage(source, size));
  uint32_t length = 0;
  unsigned char* data = LoadFile(static_cast<const char*>(source), &length);
  if (!data) return 0;
  std::unique_ptr<Bitmap> bitmap = ReadImage(data, length);
  // Reached whether or not decoding worked, so the file buffer does not leak when ReadImage
  // returns null.
  FreeFileBuffer(data);
  return AddTexture(std::move(bitmap));
}

// The pointer is looked up first, because after Remove the handle can no longer be used to find
// the bitmap that has to be deleted.
int DestroyTexture(TextureHandle texture) {
  Bitmap* bitmap = LookupTexture(texture);
  if (!bitmap || !GetGraphicsPools().textures.Remove(texture)) return 0;
  delete bitmap;
  return 1;
}

int32_t GetTextureWidth(TextureHandle texture, int which) {
  const Bitmap* bitmap = LookupTexture(texture);
  if (!bitmap) return 0;
  // A nonzero which asks for the image width, zero for the stride. Code that walks
  // GetTexturePixels row by row needs the stride, as rows may be longer than the image is wide.
  return which ? bitmap->Width() : bitmap->Stride();
}

int32_t GetTextureHeight(TextureHandle texture) {
  const Bitmap* bitmap = LookupTexture(texture);
  return bitmap ? bitmap->Height() : 0;
}

// The pointer refers to the bitmap's own memory and becomes invalid once DestroyTexture deletes
// it.
uint32_t* GetTexturePixels(TextureHandle texture) {
  Bitmap* bitmap = LookupTexture(texture);
  return bitmap ? bitmap->Pixels() : nullptr;
}

int WriteTexturePixels(TextureHandle texture, int32_t x, int32_t y, int32_t w, int32_t h, Color32 key, int bits,
                       const void* source, int32_t sourceStrideBytes) {
  Bitmap* bitmap = LookupTexture(texture);
  return bitmap ? bitmap->WriteKeyed(x, y, w, h, key, bits, source, sourceStrideBytes) : 0;
}

int FillTextureRect(TextureHandle texture, int32_t x, int32_t y, int32_t w, int32_t h, Color32 colour) {
  Bitmap* bitmap = LookupTexture(texture);
  return bitmap ? bitmap->FillRect(x, y, w, h, colour) : 0;
}

int CopyTextureRect(TextureHandle dst, int32_t dx, int32_t dy, TextureHandle src, int32_t sx, int32_t sy, int32_t w,
                    int32_t h) {
  Bitmap* to = LookupTexture(dst);
  const Bitmap* from = LookupTexture(src);
  // Both handles must resolve, otherwise nothing is copied and the result is 0.
  return to && from ? to->CopyRect(dx, dy, *from, sx, sy, w, h) : 0;
}

int SaveTexture(TextureHandle texture, const char* path, uint8_t code, int compress) {
  const Bitmap* bitmap = LookupTexture(texture);
  if (!bitmap || !path) return 0;
  return SaveImage(*bitmap, path, code, compress != 0);
}
