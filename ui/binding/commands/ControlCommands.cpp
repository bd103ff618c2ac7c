// The UI command handlers for plain controls: showing, animations, button,
// texts, clocks and numbers. Each answers -1 when CheckedTarget refuses the
// record and 0 once it has made its call.
#include <string>

#include "engine/gui/DbcsChars.h"
#include "engine/gui/GUI.h"
#include "engine/gui/uiTextCtrl.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/binding/commands/RecordBytes.h"
#include "ui/binding/commands/UiCommandLayout.h"
#include "ui/controls/GUIEx.h"
#include "ui/controls/uiAngleFontDraw.h"
#include "ui/controls/uiBorderFontDraw.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiClock.h"
#include "ui/controls/uiMahClock.h"
#include "ui/controls/uiMovingText.h"
#include "ui/controls/uiNumber.h"

using namespace uicmd;

namespace {

// Left aligned, centred vertically, one line: how a command's text is drawn
// on a border-font label.
constexpr uint32_t kSingleLineLeft = 36;

// The first length bytes of the text, cut back so that no double-byte
// character is split; 0 keeps the whole text.
std::string CutText(const std::string& text, int32_t length) {
  // A length at or past the end needs no cut. A negative one would also keep everything, which is
  // why OnCmdSetText refuses it beforehand.
  if (length <= 0 || static_cast<size_t>(length) >= text.size()) return text;
  size_t end = 0;
  // Steps over whole characters while they fit. With two double-byte characters and length 3, end
  // goes from 0 to 2, the next stop would be 4, and the result is 2 bytes long.
  while (end < text.size()) {
    const size_t next = end + static_cast<size_t>(DbcsCharWidth(text.c_str() + end));
    // The second test stops at a character of width 0, which would otherwise keep the loop in
    // place forever.
    if (next > static_cast<size_t>(length) || next == end) break;
    end = next;
  }
  return text.substr(0, end);
}

}  // namespace

int ControlLibrary::OnCmdShow(void* record, int32_t size) {
  GUI* target = CheckedTarget(50, record, size);
  if (!target) return -1;
  const RecordBytes r(record, size);
  const int show = r.I32(kBody);
  // A GUIEx goes through ShowEffect, with the immediate byte reduced to 0 or 1. For other controls
  // that byte is not read.
  if (target->IsKindOf(&GUIEx::kRuntimeClass))
    static_cast<GUIEx*>(target)->ShowEffect(show, r.U8(kShowImmediate) != 0 ? 1 : 0);
  else
    target->Show(show);
  return 0;
}

int ControlLibrary::OnCmdRestartAnimation(void* record, int32_t size) {
  GUI* target = CheckedTarget(55, record, size);
  if (!target) return -1;
  const RecordBytes r(record, size);
  // The three numbers reach the control just as the record holds them; a field outside the record
  // reads as 0.
  target->RestartAnimation(r.I32(kAnimLoops), r.I32(kAnimStep), r.I32(kAnimMute));
  return 0;
}

int ControlLibrary::OnCmdEnableButton(void* record, int32_t size) {
  GUI* target = CheckedTarget(200, record, size);
  if (!target) return -1;
  static_cast<uiButton*>(target)->SetEnabled(RecordBytes(record, size).I32(kBody));
  return 0;
}

// Three control classes share this command. The length field counts for a uiTextCtrl alone; the
// other two get the whole text. The last branch casts without a test, so it relies on
// CheckedTarget letting no further class through.
int ControlLibrary::OnCmdSetText(void* record, int32_t size) {
  GUI* target = CheckedTarget(201, record, size);
  if (!target) return -1;
  const RecordBytes r(record, size);
  const std::string text = r.Text(kText, kTextBytes);
  if (target->IsKindOf(&uiTextCtrl::kRuntimeClass)) {
    const int32_t length = r.I32(kTextLength);
    // Refused here because CutText would take a negative length as "keep the whole text", a
    // meaning the record expresses with 0.
    if (length < 0) return -1;
    const std::string cut = CutText(text, length);
    static_cast<uiTextCtrl*>(target)->SetText(cut.c_str(), 0);
  } else if (target->IsKindOf(&uiBorderFontDraw::kRuntimeClass)) {
    static_cast<uiBorderFontDraw*>(target)->SetText(text.c_str(), kSingleLineLeft, 0, 0);
  } else {
    static_cast<uiAngleFontDraw*>(target)->SetText(text.c_str());
  }
  return 0;
}

int ControlLibrary::OnCmdStartClock(void* record, int32_t size) {
  GUI* target = CheckedTarget(205, record, size);
  if (!target) return -1;
  const RecordBytes r(record, size);
  // Start and Stop of this pair belong to uiClock, while commands 304 to 306 cast to uiMahClock.
  // The casts are unchecked, so the command number given to CheckedTarget must stay matched to the
  // class.
  static_cast<uiClock*>(target)->Start(r.I32(kClockId), static_cast<uint32_t>(r.I32(kClockSeconds)));
  return 0;
}

int ControlLibrary::OnCmdStopClock(void* record, int32_t size) {
  GUI* target = CheckedTarget(206, record, size);
  if (!target) return -1;
  static_cast<uiClock*>(target)->Stop();
  return 0;
}

int ControlLibrary::OnCmdSetAnimationFrame(void* record, int32_t size) {
  GUI* target = CheckedTarget(300, record, size);
  if (!target) return -1;
  // Frames are set through GUI itself, so no cast to a control class is needed.
  target->SetAnimationFrame(RecordBytes(record, size).I32(kBody), 0, 0);
  return 0;
}

int ControlLibrary::OnCmdAddMovingText(void* record, int32_t size) {
  GUI* target = CheckedTarget(301, record, size);
  if (!target) return -1;
  // The text ends at its first zero byte or at the end of its field, and no length field is read
  // as it is for a label.
  const std::string text = RecordBytes(record, size).Text(kText, kTextBytes);
  static_cast<uiMovingText*>(target)->AddText(text.c_str());
  return 0;
}

int ControlLibrary::OnCmdPlayAnimation(void* record, int32_t size) {
  GUI* target = CheckedTarget(302, record, size);
  if (!target) return -1;
  const RecordBytes r(record, size);
  const std::string name = r.Text(kPlayName, kNameBytes);
  // The named animation is made the default before the control is shown and restarted, so that
  // both steps act on the new animation and not on the previous one.
  target->SetAnimationDefault(name.c_str(), 1);
  target->Show(1);
  // Just the loop count comes from the record. Step and mute are fixed at 1 and 0, where
  // OnCmdRestartAnimation reads all three.
  target->RestartAnimation(r.I32(kPlayLoops), 1, 0);
  return 0;
}

int ControlLibrary::OnCmdSetNumber(void* record, int32_t size) {
  GUI* target = CheckedTarget(303, record, size);
  if (!target) return -1;
  const RecordBytes r(record, size);
  // Any non-zero sign field becomes 1, while value and style pass through unchanged.
  static_cast<uiNumber*>(target)->SetNumber(r.I32(kNumberValue), r.I32(kNumberSigned) != 0 ? 1 : 0,
                                            r.I32(kNumberStyle));
  return 0;
}

int ControlLibrary::OnCmdStartMahClock(void* record, int32_t size) {
  GUI* target = CheckedTarget(304, record, size);
  if (!target) return -1;
  static_cast<uiMahClock*>(target)->Start(static_cast<uint32_t>(RecordBytes(record, size).I32(kBody)), 0);
  return 0;
}

int ControlLibrary::OnCmdSetClockTurn(void* record, int32_t size) {
  GUI* target = CheckedTarget(305, record, size);
  if (!target) return -1;
  // The turn is a two-byte field, low byte first: the bytes 1 and 2 give 1 + 2 * 256 = 513.
  static_cast<uiMahClock*>(target)->SetTurn(RecordBytes(record, size).U16(kBody));
  return 0;
}

int ControlLibrary::OnCmdStopMahClock(void* record, int32_t size) {
  GUI* target = CheckedTarget(306, record, size);
  if (!target) return -1;
  static_cast<uiMahClock*>(target)->Stop();
  return 0;
}
