// vellmora: the table game's client.
//
//   vellmora KEY [REPLAYMODE]
//
// KEY names the launch block the launcher left ($XDG_RUNTIME_DIR/vellmora/KEY,
// else beside the program); REPLAYMODE starts without launch data and
// without a connection. The exit code is 0 after a run and 1 when the start
// failed (the log beside the program says why).
#include "table/game/GameCallbacksImpl.h"
#include "table/game/automation/TableStateDump.h"

int main(int argc, char** argv)
{
    // Test runs with VM_AUTOMATION see the table state in the channel's dump.
    ExportTableStateToAutomation();
    return RunGame(argc, argv);
}
