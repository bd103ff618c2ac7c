// The UI command handlers for list views: one cell written by row and
// column key, and every row removed.
#include <string>

#include "ui/binding/ControlLibrary.h"
#include "ui/binding/commands/RecordBytes.h"
#include "ui/binding/commands/UiCommandLayout.h"
#include "ui/controls/uiListView.h"

using namespace uicmd;

int ControlLibrary::OnCmdSetListCell(void* record, int32_t size) {
  GUI* target = CheckedTarget(307, record, size);
  if (!target) return -1;
  const RecordBytes r(record, size);
  // Each text ends at its first zero byte or at the end of its field.
  const std::string row = r.Text(kCellRow, kKeywordBytes);
  const std::string column = r.Text(kCellColumn, kNameBytes);
  const std::string text = r.Text(kCellText, kTextBytes);
  const std::string image = r.Text(kCellImage, kNameBytes);
  const ListViewCell cell{column.c_str(), text.c_str(), image.c_str(), r.I32(kCellFrame)};
  static_cast<uiListView*>(target)->SetCell(row.c_str(), cell);
  return 0;
}

int ControlLibrary::OnCmdClearList(void* record, int32_t size) {
  GUI* target = CheckedTarget(308, record, size);
  if (!target) return -1;
  static_cast<uiListView*>(target)->RemoveAllRows();
  return 0;
}
