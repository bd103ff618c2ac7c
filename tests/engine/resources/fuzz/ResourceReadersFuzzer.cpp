// Feeds outside bytes to the resource index reader (first byte odd) and to
// the animation data reader (first byte even).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/resources/XmlParser.h"
#include "engine/resources/AnimationData.h"
#include "engine/resources/AnimationScript.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ResourceManager.h"

namespace {

// Texture loading always answers 0, the failure value, so the index reader runs without a graphics
// engine and there is never a handle to destroy.
uint32_t NoTexture(const void*, uint32_t) { return 0; }
int NoDestroy(uint32_t) { return 0; }
int32_t NoSize(uint32_t) { return 0; }
const TextureLoader kNoTextures{NoTexture, NoDestroy, NoSize, NoSize};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One byte selects the reader and at least one more must remain as its text.
  if (size < 2) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] & 1) {
    ResourceManager manager;
    manager.SetTextureLoader(&kNoTextures);
    manager.Init();
    // Bit 1 of the selector sets the last argument: a first byte of 3 passes 2, a first byte of 1
    // passes 0.
    manager.LoadResourceIndex(text.c_str(), static_cast<uint32_t>(text.size()), nullptr, data[0] & 2);
    manager.ResourceExists(kResTexture, "a");
    manager.ReleaseAll();
    // Attached packs belong to no manager object, so any that the index attached would stay for
    // the next input.
    DetachAllPacks();
  } else {
    IXmlParser* parser = CreateXmlParser();
    AnimationData* animation = BuildAnimation(parser, "fuzz", text.data(), static_cast<uint32_t>(text.size()));
    if (animation) {
      for (int i = 0; i < animation->GetFrameCount(); ++i) animation->GetFrameWidth(i);
      animation->FindFrame("open", 0);
    }
    // The result is the caller's to delete; a refused script leaves null here, which delete
    // accepts.
    delete animation;
    if (parser) parser->Release();
  }
  return 0;
}
