// The UI command handlers for card hands and card rows. The card controls
// are not part of the library yet: until they are, these commands have no
// row in the command table and every handler refuses its record.
#include "ui/binding/ControlLibrary.h"

int ControlLibrary::OnCmdSetCards(void*, int32_t) { return -1; }
int ControlLibrary::OnCmdGetShownCards(void*, int32_t) { return -1; }
int ControlLibrary::OnCmdSelectCards(void*, int32_t) { return -1; }
int ControlLibrary::OnCmdGetSelectedCards(void*, int32_t) { return -1; }
int ControlLibrary::OnCmdGetSelectedSpan(void*, int32_t) { return -1; }
int ControlLibrary::OnCmdDealCards(void*, int32_t) { return -1; }
int ControlLibrary::OnCmdDealCardGroups(void*, int32_t) { return -1; }
int ControlLibrary::OnCmdClearCardRows(void*, int32_t) { return -1; }
int ControlLibrary::OnCmdAddCardRow(void*, int32_t) { return -1; }
