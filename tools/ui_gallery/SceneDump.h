#pragma once
// The gallery's --dump: one line per control of a tree, depth first in child
// order, tab-separated:
//
//   class  caption  left,top,right,bottom  visible  frame
//
// class is the run-time class name, caption in UTF-8, the rectangle in window
// coordinates, visible 1 or 0 (the control's own flag), frame the index of
// the bound animation's frame on show (0 without one).
#include <string>

class GUI;

std::string DumpControls(const GUI& root);
