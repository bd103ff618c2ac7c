/*
 * Turns the stamp bits into a strftime layout and formats a given time or the present local time
 * with it.
 */
#include "engine/LineStamp.h"

#include "platform/Clock.h"

const char* LineStampLayout(uint32_t bits) {
  static const char* const kPlain[4] = {"%Y/%m/%d %H:%M:%S %j", "%Y/%m/%d", "%H:%M:%S", "%Y/%m/%d %H:%M:%S"};
  static const char* const kFileName[4] = {"%Y-%m-%d_%H-%M-%S_%j", "%Y-%m-%d", "%H-%M-%S", "%Y-%m-%d_%H-%M-%S"};
  // The two low bits are the index, so the order of each row must follow the bit values.
  return ((bits & kStampForFileName) ? kFileName : kPlain)[bits & (kStampDate | kStampTime)];
}

std::string FormatLineStamp(uint32_t bits, const std::tm& time) {
  char text[64];
  const size_t n = std::strftime(text, sizeof text, LineStampLayout(bits), &time);
  return std::string(text, n);
}

std::string FormatLineStamp(uint32_t bits) { return platform::FormatLocalTime(LineStampLayout(bits)); }
