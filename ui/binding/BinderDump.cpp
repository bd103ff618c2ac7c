/*
 * Walks a binder tree from the root, parent before children, and appends one formatted line per
 * binder to a single string.
 */
#include "ui/binding/BinderDump.h"

#include <cstdio>

#include "engine/gui/GUI.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/GuiBinder.h"
#include "ui/binding/GuiTypeNames.h"

namespace {

void DumpOne(GuiBinder* binder, int depth, std::string* out) {
  if (!binder) return;
  GUI* control = binder->GetControl();
  CfgGui* record = binder->GetCfg();
  // A missing record and an empty keyword both print as "-", so the later columns keep their
  // places.
  const char* keyword = record && *record->GetKeyword() ? record->GetKeyword() : "-";
  const char* type = record ? TypeIdToName(record->GetMadeType()) : "";
  char line[512];
  if (control) {
    const Rect r = control->GetWindowRect();
    std::snprintf(line, sizeof line, "%d %s %s %s %d,%d,%d,%d %d %d\n", depth, keyword, *type ? type : "?",
                  control->GetRuntimeClass()->name, r.left, r.top, r.right, r.bottom, control->IsVisible(),
                  control->IsEnabled());
  } else {
    // A binder without a control still gets its line, and the walk goes on to its children.
    std::snprintf(line, sizeof line, "%d %s %s (no control)\n", depth, keyword, *type ? type : "?");
  }
  *out += line;
  for (GuiBinder* child : binder->Children()) DumpOne(child, depth + 1, out);
}

}  // namespace

std::string DumpBinderTree(GuiBinder* root) {
  std::string out;
  DumpOne(root, 0, &out);
  return out;
}
