/*
 * Builds the scaled image, the flowing strip and the message box from their layout records. Each
 * CreateSelf creates the control and then applies the fields of its own record type. The image and
 * the message box go through BuildSelf, while the strip runs its steps by hand and ends with a
 * layout. The message box also connects its buttons and countdown label once its children are
 * built.
 */
#include "ui/binding/room/BoxBinding.h"

#include "engine/EngineStartup.h"
#include "engine/gui/uiTextCtrl.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/LayoutParsers.h"
#include "ui/binding/room/FindPart.h"

namespace {

const TypeAttribute<CfgZoomBack> kZoomAttributes[] = {
    {"ResPath", ParseString, &CfgZoomBack::ResPath, ""},
};
const TypeAttribute<CfgBuffer> kBufferAttributes[] = {
    {"DisX", ParseCoord, &CfgBuffer::DisX, "0"},
    {"DisY", ParseCoord, &CfgBuffer::DisY, "0"},
};
const TypeAttribute<CfgMessageBox> kBoxAttributes[] = {
    {"ReverseCenter", ParseBool, &CfgMessageBox::ReverseCenter, "0"},
    {"OutTime", ParseInt, &CfgMessageBox::OutTime, "0"},
};

}  // namespace

std::span<const TypeAttribute<CfgZoomBack>> CfgZoomBack::Table() { return kZoomAttributes; }
std::span<const TypeAttribute<CfgBuffer>> CfgBuffer::Table() { return kBufferAttributes; }
std::span<const TypeAttribute<CfgMessageBox>> CfgMessageBox::Table() { return kBoxAttributes; }

int ZoomBackBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgZoomBack*>(record);
  return BuildSelf(
      record, parent, {}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); },
      // An image that cannot be shown leaves the control empty; the section
      // is still built.
      [&] {
        if (!cfg->ResPath.empty())
          SetImage(ResolvePath(cfg->ResPath).c_str(), record->GetSizeWidth(), record->GetSizeHeight());
      });
}

int BufferBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgBuffer*>(record);
  // The null check comes before the first use of cfg; the cast above does not read the record.
  if (!record || !parent) return 0;
  SetCfg(record);
  if (!CreatePlainOrAnimated(record, parent) || !AppendSelf(parent, true)) return 0;
  // Both distances are copied before Layout runs, so the first layout already finds the record's
  // values.
  DisX = cfg->DisX;
  DisY = cfg->DisY;
  ApplyCommonFlags();
  // The qualified name calls this class's Layout directly, and its result of 1 is what reports
  // success.
  return BufferBinder::Layout();
}

int MessageBoxBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgMessageBox*>(record);
  return BuildSelf(
      record, parent, {.logAppendFailure = true}, [&] { return CreatePlainOrAnimated(record, parent); },
      [&] {
        SetReverseCenter(cfg->ReverseCenter);
        // A negative count from the file would wrap to a countdown of
        // decades; it is taken as no countdown.
        StartAutoClose(cfg->OutTime > 0 ? static_cast<uint32_t>(cfg->OutTime) : 0u, 0);
      });
}

// The children must be built first, since the parts are looked up by keyword among them. Each part
// is optional: when one is not found its setter is not called. The buttons may be any GUI, while
// the countdown text is looked up as a uiTextCtrl.
int MessageBoxBinder::CreateChildren() {
  const int built = GuiBinder::CreateChildren();
  if (GUI* ok = FindControl("KW_MESSAGE_BOX_OK")) SetOkButton(ok);
  if (GUI* cancel = FindControl("KW_MESSAGE_BOX_CANCEL")) SetCancelButton(cancel);
  if (GUI* close = FindControl("KW_MESSAGE_BOX_CLOSE")) SetCloseButton(close);
  if (auto* text = FindPart<uiTextCtrl>(*this, "KW_MESSAGE_BOX_OUTTEXT")) SetCountdownText(text);
  return built;
}
