#pragma once
// Small value types and codes shared by the GUI base class, the window shell
// and the controls.
#include <cstdint>

// Flags bits of a GUI.
enum GuiFlags : uint8_t {
  kGuiVisible = 0x01,
  kGuiTicked = 0x02,
  kGuiEnabled = 0x04,
  kGuiIgnoreChildren = 0x08,  // hit goes to GetHitTarget, children not searched
  kGuiCustomRegion = 0x10,    // HitTestRegion is asked
  kGuiStretched = 0x20,       // bound animation repeated over the GUI's size
  kGuiDraggable = 0x40,
  kGuiCoversChildren = 0x80,  // painted area covers the children's pixels (see SetCoversChildren)
};
constexpr uint8_t kGuiInitialFlags = kGuiVisible | kGuiTicked | kGuiEnabled;

// State bits of a GUI.
enum GuiState : uint8_t {
  kGuiCreated = 0x01,
  kGuiJoined = 0x02,
  kGuiRedrawPending = 0x04,
  kGuiInParent = 0x08,
  kGuiInHitTarget = 0x10,
  kGuiInHitRegion = 0x20,
  kGuiInSetPos = 0x40,
  kGuiInSetSize = 0x80,
};

// What is bound to a GUI.
enum GuiKind : int32_t { kGuiKindNone = 0, kGuiKindPlain = 1, kGuiKindTexture = 2, kGuiKindAnimation = 3 };

// Notification codes the base class sends.
enum GuiNotifyCode : uint32_t {
  kNotifyMouseEnter = 33,
  kNotifyMouseLeave = 35,
  kNotifyLButton = 36,
  kNotifyRButton = 37,
  kNotifyMButton = 38,
  kNotifyRoleChange = 128,
  kNotifyAnimationEnd = 224,
  kNotifyMoveEnd = 240,
  kNotifyClick = 544,
  kNotifyCheckChange = 545,
  kNotifyRadioChange = 546,
};

enum MouseAction : int32_t {
  kMouseUp = 0,
  kMouseDown = 1,
  kMouseClick = 2,
  kMouseDoubleClick = 3,
  kMouseCancelled = 4,
};

// Raw codes of GUI::OnMouseEvent.
enum MouseEventCode : int32_t {
  kMouseEventLDown = 289,
  kMouseEventLUp = 290,
  kMouseEventLClick = 291,
  kMouseEventLDoubleClick = 292,
  kMouseEventRDown = 293,
  kMouseEventRUp = 294,
  kMouseEventRClick = 295,
  kMouseEventRDoubleClick = 296,
  kMouseEventMDown = 297,
  kMouseEventMUp = 298,
  kMouseEventMClick = 299,
  kMouseEventMDoubleClick = 300,
  kMouseEventMove = 301,
};

// The role slots of a window.
enum ShellRole : int32_t {
  kRoleHook = 0,
  kRoleFocus = 1,
  kRoleHoverWatcher = 2,
  kRoleActive = 3,
  kRoleModal = 4,
  kRolePopupA = 5,
  kRolePopupB = 6,
};
constexpr int32_t kShellRoleCount = 7;

// A coordinate argument that keeps the current value.
constexpr int32_t kKeepCoord = static_cast<int32_t>(0x80000000u);

struct GuiPoint {
  int32_t x = 0, y = 0;
  constexpr bool operator==(const GuiPoint&) const = default;
};

// Mouse buttons as the window-wide mouse hooks number them.
constexpr int32_t kButtonLeft = 1, kButtonRight = 2, kButtonMiddle = 4;

// lparam of a button notification: x in the low 16 bits, y in the high 16.
inline intptr_t PackPoint(int32_t x, int32_t y) {
  return static_cast<intptr_t>(static_cast<uint32_t>(static_cast<uint16_t>(x)) |
                               (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16));
}
inline int32_t PointX(intptr_t lparam) { return static_cast<int16_t>(lparam & 0xFFFF); }
inline int32_t PointY(intptr_t lparam) { return static_cast<int16_t>((lparam >> 16) & 0xFFFF); }
