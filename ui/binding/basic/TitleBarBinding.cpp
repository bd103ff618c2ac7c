/*
 * Creates the title bar and decides where its drags and maximise changes go. Both handlers do
 * nothing until the binder is fully bound, then read ToShell from the record. When it is set they
 * send an event to the sink; when it is clear a drag moves the window and a maximise change is
 * dropped.
 */
#include "ui/binding/basic/TitleBarBinding.h"

#include "ui/binding/LayoutParsers.h"

namespace {

const TypeAttribute<CfgTitleBar> kAttributes[] = {
    {"ToShell", ParseBool, &CfgTitleBar::ToShell, "1"},
};

}  // namespace

std::span<const TypeAttribute<CfgTitleBar>> CfgTitleBar::Table() { return kAttributes; }

int TitleBarBinder::CreateSelf(CfgGui* record, GUI* parent) {
  return BuildSelf(record, parent, {.logAppendFailure = true}, [&] { return CreatePlainOrAnimated(record, parent); });
}

void TitleBarBinder::OnTitleDrag() {
  if (!IsFullyBound()) return;
  if (static_cast<CfgTitleBar*>(GetCfg())->ToShell) {
    char press = 1;
    GetEventSink()->OnEvent(GetEventSinkId(), kUiEventTitleDrag, &press, sizeof press);
  } else {
    DragWindow();
  }
}

void TitleBarBinder::SetMaximized(int on) {
  if (!IsFullyBound() || !static_cast<CfgTitleBar*>(GetCfg())->ToShell) return;
  // Any non-zero value is sent as 1, in four bytes, while a drag sends a single byte.
  int32_t value = on ? 1 : 0;
  GetEventSink()->OnEvent(GetEventSinkId(), kUiEventTitleMaximize, &value, sizeof value);
}
