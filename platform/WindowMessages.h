#pragma once
// Window-message numbers the engine's API carries. They keep the values the
// design was written against, so code and data that name them by number
// (a preload progress message of 1124 = WM_USER + 100) mean the same thing.

#include <cstdint>

namespace platform {

constexpr uint32_t WM_NULL = 0x0000;
constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_TIMER = 0x0113;
constexpr uint32_t WM_NCMOUSEMOVE = 0x00A0;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_USER = 0x0400;
constexpr uint32_t WM_APP = 0x8000;

}  // namespace platform
