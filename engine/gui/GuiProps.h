#pragma once
// The private property block of a GUI: geometry, flags, caption, binding,
// children and links. Only the GUI classes of the engine reach into it.
#include <cstdint>
#include <deque>
#include <list>
#include <utility>

#include "engine/graphics/Rect.h"
#include "engine/gui/GuiTypes.h"

class GUI;
class GuiShell;
class AnimationPlayer;

using CursorHandle = void*;

// Frees a GUI's animation player (null is fine).
void DeleteAnimationPlayer(AnimationPlayer* player);

constexpr int kGuiTextLength = 260;  // caption and resource name buffers

struct GuiProps {
  GuiShell* shell = nullptr;
  void* classData = nullptr;
  uint8_t flags = kGuiInitialFlags;
  uint8_t state = 0;
  char caption[kGuiTextLength] = {};
  int32_t x = 0, y = 0;
  int32_t windowX = 0, windowY = 0;
  int32_t width = 0, height = 0;
  Rect painted;
  CursorHandle cursor = nullptr;
  int32_t kind = kGuiKindNone;
  char resourceName[kGuiTextLength] = {};
  int32_t userValue = 0;
  int32_t changeCount = 0;
  std::deque<GUI*> children;
  std::deque<GUI*> snapshot;
  std::deque<GUI*> deferredDeletes;
  GUI* parent = nullptr;
  GUI* listener = nullptr;
  std::list<std::pair<int32_t, int32_t>> movePath;
  AnimationPlayer* player = nullptr;
};
