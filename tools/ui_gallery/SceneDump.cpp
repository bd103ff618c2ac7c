/*
 * Writes a control tree as text by recursion, appending each control's line to one shared string
 * before those of its children.
 */
#include "tools/ui_gallery/SceneDump.h"

#include <cstdio>

#include "engine/gui/GUI.h"
#include "platform/TextCodec.h"

namespace {

void DumpOne(const GUI& g, std::string& out) {
  const Rect r = g.GetWindowRect();
  // Six numbers of up to 11 characters, seven separators and the terminator need 74 bytes, so the
  // newline is not cut off.
  char numbers[96];
  std::snprintf(numbers, sizeof numbers, "\t%d,%d,%d,%d\t%d\t%d\n", r.left, r.top, r.right, r.bottom, g.IsVisible(),
                g.GetCurrentFrameIndex());
  const RuntimeClass* cls = g.GetRuntimeClass();
  out += cls && cls->name ? cls->name : "?";
  out += '\t';
  out += platform::GbkToUtf8(g.GetCaption());
  out += numbers;
  for (GUI* child = g.GetNextChild(nullptr); child; child = g.GetNextChild(child)) DumpOne(*child, out);
}

}  // namespace

std::string DumpControls(const GUI& root) {
  std::string out;
  DumpOne(root, out);
  return out;
}
