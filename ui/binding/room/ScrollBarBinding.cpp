/*
 * Builds a scroll bar from its record, either from an image or as a plain control when Res is
 * empty, then gives it a fixed range with the record's page and line steps.
 */
#include "ui/binding/room/ScrollBarBinding.h"

#include <cstdio>

#include "ui/binding/LayoutParsers.h"

namespace {

const TypeAttribute<CfgScrollBar> kAttributes[] = {
    {"ScrollLine", ParseInt, &CfgScrollBar::ScrollLine, "1"},
    {"ScrollPage", ParseInt, &CfgScrollBar::ScrollPage, "10"},
    {"Vertical", ParseBool, &CfgScrollBar::Vertical, "1"},
};

}  // namespace

std::span<const TypeAttribute<CfgScrollBar>> CfgScrollBar::Table() { return kAttributes; }

int ScrollBarBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgScrollBar*>(record);
  return BuildSelf(
      record, parent, {.logAppendFailure = true},
      [&] {
        // Reads the first character, so GetRes must not return null.
        if (!*record->GetRes()) return Create(record->GetCaption(), 0, 0, parent, 0);
        ScrollBarCreateInfo info;
        info.vertical = cfg->Vertical != 0;
        // A name too long for the field is cut to fit.
        std::snprintf(info.image, sizeof info.image, "%s", record->GetRes());
        return CreateFromImage(record->GetCaption(), info, kRange, parent);
      },
      [&] { SetRange(kRange, cfg->ScrollPage, cfg->ScrollLine); });
}
