#pragma once
// A text picture of a loaded section: one line per binder, depth first,
// "depth keyword type class left,top,right,bottom visible enabled" (window
// coordinates; "-" for an empty keyword). Tools print it and tests compare it.
#include <string>

class GuiBinder;

std::string DumpBinderTree(GuiBinder* root);
