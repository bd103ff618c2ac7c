// Random keys (with Shift and Ctrl), characters, input-method characters,
// pastes, clicks and option changes on an edit control in a headless
// window. After every step caret, anchor and first visible lie within
// 0 ... length, the text holds whole GBK characters without line breaks,
// and it stays within LineLimit.
//
// Each input starts with an empty clipboard, so a run depends on its own
// bytes only. Select-all, copy and paste double the text, and with no
// LineLimit (the control's default: a user may paste any length) thirty
// doublings take gigabytes; once the text passes kLongText characters the
// clipboard is emptied before every step, as none of the invariants here
// depends on the text's length.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/gui/EditModel.h"
#include "platform/Clipboard.h"
#include "platform/WindowMessageCodes.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/uiEditCtrl.h"

namespace {

SceneHost* host = nullptr;
constexpr int32_t kLongText = 65536;

void Fail(const char* what) {
  std::fprintf(stderr, "edit invariant broken: %s\n", what);
  std::abort();
}

void Check(const uiEditCtrl& edit) {
  const EditModel& m = edit.Model();
  const int32_t length = m.GetLength();
  for (int32_t v : {m.GetCaretPos(), m.GetSelectionAnchor(), m.GetFirstVisible()})
    if (v < 0 || v > length) Fail("a position outside the text");
  if (m.GetLineLimit() > 0 && length > m.GetLineLimit()) Fail("longer than LineLimit");
  int32_t chars = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(edit.GetText()); *p; ++chars) {
    if (*p == '\r' || *p == '\n') Fail("a line break");
    if (*p >= 0x81 && *p <= 0xFE) {
      if (p[1] < 0x40 || p[1] == 0x7F || p[1] == 0xFF) Fail("a lead byte without its trail byte");
      p += 2;
    } else {
      if (*p == 0xFF) Fail("a byte that is no character");
      ++p;
    }
  }
  if (chars != length) Fail("length and text disagree");
}

}  // namespace

// The font library keeps its configuration for the whole process; it is
// loaded once and never given back, which is no leak of an input.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("VM_BACKEND", "headless", 1);
  host = new SceneHost;
  const char* dir = std::getenv("VM_DATA_DIR");
  if (!host->Open(320, 80, 1000, dir ? dir : VM_FUZZ_DATA_DIR)) {
    std::fprintf(stderr, "no scene host: %s\n", host->Error().c_str());
    std::abort();
  }
  // One edit drawn first, so the fonts are loaded before the first input.
  auto* warm = new uiEditCtrl;
  warm->Create("warm", 120, 16, nullptr, 0);
  host->Root()->AddChild(warm, 10, 40);
  warm->SetText("麻将 ok", 0, 0);
  host->RunFrame();
  host->Root()->RemoveChild(warm, 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace platform;
  static const uint32_t kKeys[] = {VK_TAB, VK_ESCAPE, VK_END,    VK_HOME,   VK_LEFT, VK_RIGHT,
                                   VK_UP,  VK_DOWN,   VK_INSERT, VK_DELETE, VK_BACK, VK_RETURN,
                                   'A',    'C',       'V',       'X'};
  SetClipboardText("");
  auto* edit = new uiEditCtrl;
  edit->Create("edit", 120, 16, nullptr, 0);
  host->Root()->AddChild(edit, 10, 10);
  host->Click(11, 11);
  size_t i = 0;
  auto next = [&]() -> uint8_t { return i < size ? data[i++] : 0; };
  while (i < size) {
    if (edit->GetLength() > kLongText) SetClipboardText("");
    const uint8_t op = next();
    switch (op % 8) {
      case 0: {
        const uint8_t k = next();
        host->HoldKey(VK_SHIFT, k & 0x10);
        host->HoldKey(VK_CONTROL, k & 0x20);
        host->Stroke(kKeys[k % 16]);
        host->HoldKey(VK_SHIFT, false);
        host->HoldKey(VK_CONTROL, false);
        break;
      }
      case 1: host->Char(next()); break;
      case 2: {
        const uint32_t hi = next();
        host->Ime(WM_IME_CHAR, hi << 8 | next());
        break;
      }
      case 3: {  // a paste of raw bytes, as GBK text on the clipboard
        const size_t n = next() % 24;
        std::string text;
        for (size_t k = 0; k < n && i < size; ++k) text += static_cast<char>(next());
        SetClipboardText(text);
        host->HoldKey(VK_CONTROL, true);
        host->Stroke('V');
        host->HoldKey(VK_CONTROL, false);
        break;
      }
      case 4: {
        const uint8_t o = next();
        if (o & 1) edit->SetEncrypt(!edit->Model().IsEncrypt());
        if (o & 2) edit->SetReadOnly(!edit->Model().IsReadOnly());
        if (o & 4) edit->SetNoHideSel(!edit->Model().GetNoHideSel());
        if (o & 8) edit->SetLineLimit(o >> 4 == 0 ? 0 : edit->GetLength() + (o >> 4));
        break;
      }
      case 5: host->Click(next() % 160, 12); break;
      case 6: host->RunFrame(); break;
      default: edit->SetCaret(static_cast<int8_t>(next()), next() % 4); break;
    }
    Check(*edit);
  }
  host->Root()->RemoveChild(edit, 1);
  return 0;
}
