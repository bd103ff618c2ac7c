#pragma once
// The text parsers of layout attributes. Each takes (text, out, default):
// it first writes the default to out; a null text answers 0; otherwise it
// parses, writes the result and answers 1, except the parsers that can fail,
// which leave the default in out and answer 0.
#include <cstdint>
#include <string>

#include "engine/gui/GuiTypes.h"

// Decimal as atoi reads it, reduced to the low 8 bits.
int ParseByte(const char* text, int32_t* out, int32_t def);
// Decimal as atoi reads it (blanks, sign, digits; other text gives 0),
// clamped to 32 bits.
int ParseInt(const char* text, int32_t* out, int32_t def);
// As ParseInt and ParsePoint, each number kept within the layout range
// (+-2^24, engine/gui/LayoutCoord.h): for the spacings and offsets that
// controls add to places and sizes.
int ParseCoord(const char* text, int32_t* out, int32_t def);
int ParseCoordPoint(const char* text, GuiPoint* out, GuiPoint def);
// The first byte; an empty text keeps the default.
int ParseChar(const char* text, int32_t* out, int32_t def);
// Two numbers "x, y" (see LayoutParsers.cpp for the exact rule).
int ParsePoint(const char* text, GuiPoint* out, GuiPoint def);
int ParseString(const char* text, std::string* out, const std::string& def);
// False only for exactly "FALSE", "F", "0" or "否"; every other text is true.
int ParseBool(const char* text, int32_t* out, int32_t def);
// "0x" and hexadecimal digits, or a signed decimal; the low 32 bits are
// kept. An empty text fails; a text that does not begin with a number keeps
// the default and still answers 1.
int ParseColor(const char* text, int32_t* out, int32_t def);
// Alignment words: the anchor's edge times three plus the control's edge.
int ParseHorAlign(const char* text, int32_t* out, int32_t def);
int ParseVerAlign(const char* text, int32_t* out, int32_t def);
// -1, 0 or 1 from the text layout words.
int ParseTextLayout(const char* text, int32_t* out, int32_t def);
