/*
 * Turns an XML animation script into an AnimationData with one frame for each aniframe element.
 * BuildAnimation takes the bytes of a resource, turns away empty data and data that starts with
 * the binary magic, and hands the rest to BuildAnimationFromScript. That parses the script, makes
 * sure there is an animation with at least one frame, and only then allocates and lets ReadFrame
 * fill the frames. The parser is borrowed from the caller, who also owns the returned object.
 */
#include "engine/resources/AnimationScript.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine/LogFile.h"
#include "engine/resources/XmlParser.h"
#include "engine/resources/AnimationData.h"
#include "engine/resources/ResourceName.h"
#include "engine/resources/ValueParsers.h"

namespace {

constexpr int kExact = 1;

// Gives back null so that a caller can log and leave in one return statement. resName goes to %s,
// so callers turn null into an empty string first.
AnimationData* FailWithName(const char* line, const char* resName) {
  WriteLog(kLogToFile, "%s", line);
  WriteLog(kLogToFile, "RM => RESNAME: \"%s\".", resName);
  return nullptr;
}

// The attribute, or the older one when it is absent (or, with emptyToo, empty).
const char* Either(IXmlParser* parser, XmlHandle node, const char* name, const char* older, bool emptyToo) {
  const char* value = parser->GetAttribute(node, name, nullptr, kExact);
  // With emptyToo, texture="" falls through to the older attribute; without it, delaytime="" is
  // kept and waittime is not looked at. The result is null when neither attribute exists.
  if (!value || (emptyToo && !*value)) value = parser->GetAttribute(node, older, nullptr, kExact);
  return value;
}

// A resource name as a full name that fits a frame's field; empty when refused.
std::string FrameResourceName(const char* name) {
  std::string full;
  // A name of kNameSize characters is refused already; the longest one accepted has kNameSize - 1.
  if (!MakeFullName(name, &full) || full.size() >= AnimationFrame::kNameSize) return std::string();
  return full;
}

void ReadFrame(IXmlParser* parser, XmlHandle node, AnimationFrame* frame) {
  const char* keyword = parser->GetAttribute(node, "keyword", nullptr, kExact);
  if (keyword && IsPlainResourceName(keyword)) frame->SetKeyword(keyword);
  frame->SetDelay(ParseLong(Either(parser, node, "delaytime", "waittime", false)));
  frame->SetBlendMode(ParseLong(Either(parser, node, "blendmode", "method", false)));
  IntPair offset;
  offset.Parse(parser->GetAttribute(node, "offset", nullptr, kExact));
  frame->SetOffsetX(offset.a);
  frame->SetOffsetY(offset.b);
  if (const char* texture = Either(parser, node, "texture", "texresname", true)) {
    // A refused name comes back empty and is passed on like that; the frame itself stays and
    // loading goes on.
    frame->SetTexture(FrameResourceName(texture).c_str());
  }
  if (const char* rect = Either(parser, node, "rectangle", "texrange", true)) {
    IntQuad quad;
    quad.Parse(rect);
    frame->SetRect(quad.a, quad.b, quad.c, quad.d);  // a zero size leaves it unset
  }
  // The clamp has to come before the narrowing cast: 300 becomes 255 and -5 becomes 0, where the
  // cast alone would give 44 and 251.
  frame->SetAlpha(static_cast<uint8_t>(std::clamp(ParseLong(parser->GetAttribute(node, "alpha", nullptr, kExact)), 0, 255)));
  if (const char* effect = parser->GetAttribute(node, "effect", nullptr, kExact)) {
    frame->SetEffect(FrameResourceName(effect).c_str());
  }
}

}  // namespace

AnimationData* BuildAnimationFromScript(IXmlParser* parser, const char* resName, const void* source,
                                        uint32_t size) {
  if (!resName) resName = "";
  if (!parser) return FailWithName("RM => 创建动画解析器失败.", resName);
  if (!source) return FailWithName("RM => 加载动画脚本时出现异常.", resName);
  const int parsed = size != 0 ? parser->Parse(static_cast<const char*>(source), size, 0)
                               : parser->LoadFile(static_cast<const char*>(source), 0);
  if (!parsed) {
    WriteLog(kLogToFile, "RM => Can't load animate script. #%s.", parser->GetLastError());
    if (size != 0) {
      WriteLog(kLogToFile, "RM => RESNAME: \"%s\", FILENAME: MEMORY.", resName);
    } else {
      WriteLog(kLogToFile, "RM => RESNAME: \"%s\", FILENAME: \"%s\".", resName, static_cast<const char*>(source));
    }
    return nullptr;
  }
  XmlHandle animation = parser->FirstElement("animation", kExact);
  if (!animation) return FailWithName("RM => 获取动画数据失败.", resName);
  // Looked up before anything is allocated, so a script without frames fails here and the loop
  // below runs at least once.
  XmlHandle node = parser->FirstChild(animation, "aniframe", kExact);
  if (!node) return FailWithName("RM => 获取动画帧数据失败.", resName);
  std::unique_ptr<AnimationData> data(new (std::nothrow) AnimationData());
  if (!data) return FailWithName("RM => 创建动画数据失败.", resName);

  IntPair shift, size2;
  shift.Parse(parser->GetAttribute(animation, "shift", nullptr, kExact));
  size2.Parse(parser->GetAttribute(animation, "size", nullptr, kExact));
  data->SetShift(shift.a, shift.b);
  data->SetSize(size2.a, size2.b);
  data->SetClip(ParseLong(parser->GetAttribute(animation, "clip", nullptr, kExact)));
  for (; node; node = parser->NextSibling(node, "aniframe", kExact)) {
    AnimationFrame* frame = data->InsertFrame(-1);
    // Giving up on one frame gives up the whole animation: data still owns the half-built object
    // and frees it on this return.
    if (!frame) return nullptr;
    ReadFrame(parser, node, frame);
  }
  return data.release();
}

AnimationData* BuildAnimation(IXmlParser* parser, const char* resName, const void* data, uint32_t size) {
  // Size 0 must stop here, because BuildAnimationFromScript would take the bytes for a file name.
  if (!data || size == 0) return FailWithName("RM => 加载动画时数据异常.", resName ? resName : "");
  uint32_t first = 0;
  // Copied because data need not be aligned for a 32-bit read. Data shorter than four bytes leaves
  // first at 0.
  if (size >= 4) std::memcpy(&first, data, 4);
  if (first == AnimationData::kMagic) return FailWithName("RM => 获取动画数据信息失败.", resName ? resName : "");
  return BuildAnimationFromScript(parser, resName, data, size);
}
