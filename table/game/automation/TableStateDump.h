#pragma once
// Hands the automation channel's dump the table state of the running game:
// the lines of TableStateText for the table client that the game GUI owns
// (none while there is no table client), and the game area's end panel.
void ExportTableStateToAutomation();
