/*
 * Supplies the numbers by which window messages, keys, mouse buttons and hit tests are told apart,
 * and packs a mouse position into a single message parameter. It builds on the base set in
 * WindowMessages.h, so a constant belongs in just one of the two. The values follow the Windows
 * API and must not be renumbered.
 */
#pragma once
// The rest of the window-message numbers, virtual-key codes, mouse-key bits
// and hit-test codes that the GUI API carries, with their classic values.
#include <cstdint>

#include "platform/WindowMessages.h"

namespace platform {

constexpr uint32_t WM_CREATE = 0x0001;
constexpr uint32_t WM_MOVE = 0x0003;
constexpr uint32_t WM_SIZE = 0x0005;
constexpr uint32_t WM_ACTIVATE = 0x0006;
constexpr uint32_t WM_SETFOCUS = 0x0007;
constexpr uint32_t WM_KILLFOCUS = 0x0008;
constexpr uint32_t WM_ENABLE = 0x000A;
constexpr uint32_t WM_ERASEBKGND = 0x0014;
constexpr uint32_t WM_SHOWWINDOW = 0x0018;
constexpr uint32_t WM_SETCURSOR = 0x0020;
constexpr uint32_t WM_WINDOWPOSCHANGED = 0x0047;
constexpr uint32_t WM_NCDESTROY = 0x0082;
constexpr uint32_t WM_NCLBUTTONDOWN = 0x00A1;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
// Carries one byte of typed text; a double-byte GBK character takes two of these, lead byte first.
constexpr uint32_t WM_CHAR = 0x0102;
constexpr uint32_t WM_SYSKEYDOWN = 0x0104;
constexpr uint32_t WM_SYSKEYUP = 0x0105;
constexpr uint32_t WM_SYSCHAR = 0x0106;
constexpr uint32_t WM_IME_STARTCOMPOSITION = 0x010D;
constexpr uint32_t WM_IME_ENDCOMPOSITION = 0x010E;
constexpr uint32_t WM_IME_COMPOSITION = 0x010F;
// The codes of each button follow one another as down, up, double click: left from 0x0201, right
// from 0x0204, middle from 0x0207.
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_RBUTTONDBLCLK = 0x0206;
constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr uint32_t WM_MBUTTONUP = 0x0208;
constexpr uint32_t WM_MBUTTONDBLCLK = 0x0209;
constexpr uint32_t WM_MOUSEWHEEL = 0x020A;
constexpr uint32_t WM_PARENTNOTIFY = 0x0210;
constexpr uint32_t WM_CAPTURECHANGED = 0x0215;
constexpr uint32_t WM_IME_SETCONTEXT = 0x0281;
constexpr uint32_t WM_IME_NOTIFY = 0x0282;
constexpr uint32_t WM_IME_CONTROL = 0x0283;
constexpr uint32_t WM_IME_COMPOSITIONFULL = 0x0284;
constexpr uint32_t WM_IME_SELECT = 0x0285;
constexpr uint32_t WM_IME_CHAR = 0x0286;
constexpr uint32_t WM_IME_REQUEST = 0x0288;
constexpr uint32_t WM_IME_KEYDOWN = 0x0290;
constexpr uint32_t WM_IME_KEYUP = 0x0291;

// One wheel notch.
constexpr int32_t kWheelDelta = 120;

// Mouse-key bits of a mouse message's wparam.
constexpr uint32_t MK_LBUTTON = 0x0001;
// These are single bits that combine: the left button held with Shift gives 0x0005.
constexpr uint32_t MK_RBUTTON = 0x0002;
constexpr uint32_t MK_SHIFT = 0x0004;
constexpr uint32_t MK_CONTROL = 0x0008;
constexpr uint32_t MK_MBUTTON = 0x0010;

// Hit-test codes.
constexpr int32_t HTCLIENT = 1;
constexpr int32_t HTCAPTION = 2;

// WM_SIZE kinds and WM_WINDOWPOSCHANGED flags.
constexpr uint32_t SIZE_RESTORED = 0;
// The size kinds are plain values to compare for equality, while the SWP flags below are bits to
// test with a mask.
constexpr uint32_t SIZE_MINIMIZED = 1;
constexpr uint32_t SIZE_MAXIMIZED = 2;
constexpr uint32_t SWP_SHOWWINDOW = 0x0040;
constexpr uint32_t SWP_HIDEWINDOW = 0x0080;

// Virtual-key codes.
constexpr uint32_t VK_BACK = 0x08;
// Backspace, Tab, Enter and Esc have key codes equal to their ASCII control characters, which is
// why ControlCharOfKey can return them unchanged.
constexpr uint32_t VK_TAB = 0x09;
constexpr uint32_t VK_RETURN = 0x0D;
constexpr uint32_t VK_SHIFT = 0x10;
constexpr uint32_t VK_CONTROL = 0x11;
// The Alt key.
constexpr uint32_t VK_MENU = 0x12;
constexpr uint32_t VK_ESCAPE = 0x1B;
constexpr uint32_t VK_SPACE = 0x20;
// Page Up; VK_NEXT is Page Down.
constexpr uint32_t VK_PRIOR = 0x21;
constexpr uint32_t VK_NEXT = 0x22;
constexpr uint32_t VK_END = 0x23;
constexpr uint32_t VK_HOME = 0x24;
constexpr uint32_t VK_LEFT = 0x25;
constexpr uint32_t VK_UP = 0x26;
constexpr uint32_t VK_RIGHT = 0x27;
constexpr uint32_t VK_DOWN = 0x28;
constexpr uint32_t VK_INSERT = 0x2D;
constexpr uint32_t VK_DELETE = 0x2E;
// Function keys are numbered in sequence, so F5 is VK_F1 + 4 = 0x74.
constexpr uint32_t VK_F1 = 0x70;

// lparam of a mouse message: signed 16-bit x | y << 16.
inline intptr_t MakeMouseLparam(int32_t x, int32_t y) {
  // Narrowing to 16 bits keeps a negative x from spilling into y's half: x = -1, y = 2 gives
  // 0x0002FFFF. A reader must take each half back as a signed 16-bit number.
  return static_cast<intptr_t>(static_cast<uint32_t>(static_cast<uint16_t>(x)) |
                               (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16));
}

}  // namespace platform
