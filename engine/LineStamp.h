#pragma once
// The time stamps of log lines and log file names. Bits 0 and 1 choose
// what a stamp holds: both the date and the time, bit 0 alone the date,
// bit 1 alone the time, neither the date, the time and the day of the year.
// Bit 8 gives the variant for file names (no "/", ":" or blank). Other bits
// are not looked at.
//
//   bits 0-1  plain                  bit 8
//   3         %Y/%m/%d %H:%M:%S      %Y-%m-%d_%H-%M-%S
//   1         %Y/%m/%d               %Y-%m-%d
//   2         %H:%M:%S               %H-%M-%S
//   0         %Y/%m/%d %H:%M:%S %j   %Y-%m-%d_%H-%M-%S_%j

#include <cstdint>
#include <ctime>
#include <string>

constexpr uint32_t kStampDate = 1u << 0;
constexpr uint32_t kStampTime = 1u << 1;
constexpr uint32_t kStampForFileName = 1u << 8;

// The strftime layout the bits choose.
const char* LineStampLayout(uint32_t bits);
// The stamp of a given time, and of the local time now.
std::string FormatLineStamp(uint32_t bits, const std::tm& time);
std::string FormatLineStamp(uint32_t bits);
