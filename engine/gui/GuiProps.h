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

// What every walk of the tree reads (flags, place, painted area, children,
// player) comes first, so that a visit touches as few cache lines as it can;
// the texts are last.
struct GuiProps {
  uint8_t flags = kGuiInitialFlags;
  uint8_t state = 0;
  // A recursive invalidation reached this GUI while it covered its children:
  // their marks are given when they are next walked (see GUI::Invalidate).
  bool childrenMarksOwed = false;
  int32_t changeCount = 0;
  uint32_t childLooks = 0;  // see GUI::ChildLookCount
  int32_t x = 0, y = 0;
  int32_t windowX = 0, windowY = 0;
  int32_t width = 0, height = 0;
  Rect painted;
  AnimationPlayer* player = nullptr;
  GuiShell* shell = nullptr;
  std::deque<GUI*> children;
  std::deque<GUI*> snapshot;
  std::deque<GUI*> deferredDeletes;
  GUI* parent = nullptr;
  GUI* listener = nullptr;
  void* classData = nullptr;
  CursorHandle cursor = nullptr;
  int32_t kind = kGuiKindNone;
  int32_t userValue = 0;
  std::list<std::pair<int32_t, int32_t>> movePath;
  char caption[kGuiTextLength] = {};
  char resourceName[kGuiTextLength] = {};
};
