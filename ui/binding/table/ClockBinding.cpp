#include "ui/binding/table/ClockBinding.h"

#include "ui/binding/LayoutParsers.h"

namespace {

using T = CfgClock;
const TypeAttribute<CfgClock> kAttributes[] = {
    {"ResNum", ParseString, &T::ResNum, ""},
    {"PtNum", ParseCoordPoint, &T::PtNum, "0,0"},
    {"Time", ParseInt, &T::Time, "5"},
    {"Effect", ParseString, &T::Effect, ""},
};

}  // namespace

std::span<const TypeAttribute<CfgClock>> CfgClock::Table() { return kAttributes; }

int ClockBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgClock*>(record);
  return BuildSelf(record, parent, {}, [&] {
    // The style is in place before the clock joins its parent, where it
    // builds its background and digits from it.
    ClockStyle style;
    style.Res = record->GetRes();
    style.ResNum = cfg->ResNum;
    style.x = cfg->PtNum.x;
    style.y = cfg->PtNum.y;
    style.Effect = cfg->Effect;
    style.Time = static_cast<uint32_t>(cfg->Time);
    SetConfig(style);
    return Create(record->GetCaption(), 0, 0, parent, 0);
  });
}
