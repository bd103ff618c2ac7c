// The UI command handlers for list views. The list view is not part of the
// library yet: until it is, these commands have no row in the command table
// and refuse their record.
#include "ui/binding/ControlLibrary.h"

int ControlLibrary::OnCmdSetListCell(void*, int32_t) { return -1; }
int ControlLibrary::OnCmdClearList(void*, int32_t) { return -1; }
