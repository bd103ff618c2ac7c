// The font calls of the graphics interface.
#include <cstring>
#include <memory>

#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/GraphicsPools.h"
#include "engine/graphics/XFont.h"
#include "platform/TextCodec.h"

// Creates and destroys fonts behind handles and answers measuring questions about them.
// CreateXFont only builds a description and passes it to CreateXFontIndirect, which makes the
// object and puts it in the font pool. From then on the pool slot holds the only owning pointer,
// until DestroyXFont empties it and deletes the font. The queries look the handle up first and
// answer 0 or null when it names no font.
FontHandle CreateXFont(const char* face, int32_t height, uint32_t style, uint32_t ignored) {
  if (!face) return 0;
  LogFont description;
  description.height = height;
  description.weight = 400;
  description.charSet = 1;
  // Cut to 31 bytes without splitting a double-byte character.
  const size_t n = platform::GbkCutLength(face, sizeof description.faceName - 1);
  std::memcpy(description.faceName, face, n);
  description.faceName[n] = 0;
  return CreateXFontIndirect(&description, style, ignored);
}

FontHandle CreateXFontIndirect(const LogFont* description, uint32_t style, uint32_t) {
  if (!description) return 0;
  auto font = std::make_unique<XFont>();
  if (!font->Create(description, style)) return 0;
  // The unique_ptr keeps ownership until the pool has accepted the font, so a full pool (-1)
  // deletes it on return.
  const int64_t handle = GetGraphicsPools().fonts.Add(font.get());
  if (handle < 0) return 0;
  font.release();
  return static_cast<FontHandle>(handle);
}

int DestroyXFont(FontHandle font) {
  XFont* object = LookupFont(font);
  // The pointer is fetched before Remove, which empties the slot and reports only success. The
  // delete runs only if this call did the removal.
  if (!object || !GetGraphicsPools().fonts.Remove(font)) return 0;
  delete object;
  return 1;
}

const LogFont* GetFontLogFont(FontHandle font) {
  const XFont* object = LookupFont(font);
  return object ? &object->Description() : nullptr;
}

int32_t GetFontHeight(FontHandle font) {
  const XFont* object = LookupFont(font);
  return object ? object->Metrics().tmHeight : 0;
}

uint64_t MeasureText(FontHandle font, int32_t maxWidth, uint32_t flags, const char* text, int32_t count) {
  XFont* object = LookupFont(font);
  if (!object || !text || !*text) return 0;
  const int32_t previous = object->SetMaxWidth(maxWidth);
  const TextSize size = object->Measure(flags, text, count);
  object->SetMaxWidth(previous);
  // Width 100 and height 16 give 0x0000001000000064. Each half goes through uint32_t so that a
  // sign cannot spread into the other bits.
  return static_cast<uint32_t>(size.width) | (static_cast<uint64_t>(static_cast<uint32_t>(size.height)) << 32);
}

int GetCharPosX(FontHandle font, const char* text, int32_t index, int rightEdge, int32_t* x) {
  const XFont* object = LookupFont(font);
  return object ? object->GetCharX(text, index, rightEdge, x) : 0;
}

int GetCharAtX(FontHandle font, const char* text, int32_t x, int32_t* index, int32_t* pastMiddle) {
  const XFont* object = LookupFont(font);
  return object ? object->CharAtX(text, x, index, pastMiddle) : 0;
}
