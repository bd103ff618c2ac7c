// Random work on a list and a menu in a headless window: columns, rows,
// cells with texts of any bytes (cut at character boundaries), images by
// unlisted names, removals, selection, scrolling, hit tests and draws. The
// list must never touch a row it does not hold or read past a text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/BaseWnd.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/GuiShell.h"
#include "platform/Backend.h"
#include "ui/controls/ListItemContainer.h"
#include "ui/controls/uiMenuCtrl.h"

namespace {

struct Stage {
  BaseWnd wnd;
  GuiShell* shell = nullptr;
  Stage() {
    platform::SelectBackend("headless");
    StartGraphics();
    wnd.Create("fuzz", 320, 240, 0x1601, nullptr);
    shell = wnd.GetShell();
  }
};

// Reads the input a byte or a text at a time; 0 and "" once it runs out.
struct Reader {
  const uint8_t* data;
  size_t size, at = 0;
  uint8_t Byte() { return at < size ? data[at++] : 0; }
  std::string Text() {
    const size_t n = Byte() % 64;
    std::string s;
    for (size_t i = 0; i < n && at < size; ++i) s += static_cast<char>(data[at++]);
    return s;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Stage stage;
  if (!stage.shell) return 0;
  auto* list = new ListItemContainer;
  auto* menu = new uiMenuCtrl;
  list->Create("uiListCtrl", 200, 120, nullptr, 0);
  menu->Create("menu", 10, 10, nullptr, 0);
  stage.shell->AddChild(list, 10, 10);
  stage.shell->AddChild(menu, 220, 10);
  Reader in{data, size};
  while (in.at < in.size) {
    const uint8_t op = in.Byte();
    const int32_t a = in.Byte(), b = in.Byte();
    ListRow* row = list->GetRowAt(a % (list->GetRowCount() + 1));
    switch (op % 12) {
      case 0: list->AddHeaderItem(nullptr); break;
      case 1: list->RemoveColumn(a % 5 - 1); break;
      case 2: list->AddRow(in.Text().c_str(), b & 1); break;
      case 3: list->SetCellText(row, b % 5 - 1, in.Text().c_str()); break;
      case 4: list->SetCellImage(row, b % 5 - 1, in.Text().c_str(), b - 128); break;
      case 5: list->RemoveRow(row); break;
      case 6: list->ClearRows(); break;
      case 7: list->SelectRow(row); break;
      case 8: list->ScrollTo(-a * 4, -b * 4); break;
      case 9: list->RowAtPoint({a * 2, b * 2}); list->GetScrollRange(); break;
      case 10: menu->AddItem(a, b, in.Text().c_str(), a & 1); if (b & 1) menu->RemoveAllItems(); break;
      default: list->SetColumnWidth(a % 5 - 1, b - 16); stage.shell->DrawTree(); break;
    }
  }
  stage.shell->DrawTree();
  stage.shell->RemoveChild(list, 1);
  stage.shell->RemoveChild(menu, 1);
  stage.shell->DrawTree();  // deferred deletes run with the frame
  return 0;
}
