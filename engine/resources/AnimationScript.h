#pragma once
// Builds an AnimationData from an animation script (XML), in memory or in a
// file:
//   <animation size="w,h" shift="x,y" clip="0|1">
//     <aniframe keyword=".." delaytime="n" blendmode="n" offset="x,y"
//               texture="name" rectangle="x,y,w,h" alpha="0..255" effect="name"/>
//   </animation>
// with the older attribute names waittime, method, texresname and texrange
// taken when the newer ones are absent.

#include <cstdint>

class AnimationData;
class IXmlParser;

// size 0: source is a file name; otherwise the script text of size bytes.
// Null on failure, with "RM => " log lines naming the resource.
AnimationData* BuildAnimationFromScript(IXmlParser* parser, const char* resName, const void* source,
                                        uint32_t size);

// Animation data as a resource holds it: a script, or (recognised by its
// first word) the binary form, which this system does not read.
AnimationData* BuildAnimation(IXmlParser* parser, const char* resName, const void* data, uint32_t size);
