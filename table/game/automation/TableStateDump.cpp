/*
 * Registers two callbacks with the automation channel, one for the table state and one for the end
 * panel. Both look up the framework and its GUI anew when called, so they can be registered before
 * a game runs and hold no stale pointers.
 */
#include "table/game/automation/TableStateDump.h"

#include "framework/automation/AutomationChannel.h"
#include "framework/uiGameFramework.h"
#include "table/game/EndPanel.h"
#include "table/game/GameAreaGui.h"
#include "table/game/GameTableClient.h"
#include "table/game/TargetProxy.h"
#include "table/game/automation/TableStateText.h"

void ExportTableStateToAutomation()
{
    automation::SetStateSource([](std::vector<std::string>& lines) {
        uiGameFramework* framework = CurrentFramework();
        auto* proxy = framework != nullptr ? dynamic_cast<TargetProxy*>(framework->GameGui()) : nullptr;
        GameTableClient* client = proxy != nullptr ? proxy->GetTableClient() : nullptr;
        // When a link of the chain is null, lines stays as the caller passed it.
        if (const MahTableState* state = client != nullptr ? client->GetTableState() : nullptr)
            lines = TableStateLines(*state, 4);
    });
    automation::SetEndPanelSource([]() -> GUI* {
        uiGameFramework* framework = CurrentFramework();
        auto* area = framework != nullptr ? dynamic_cast<GameAreaGui*>(framework->GameGui()) : nullptr;
        return area != nullptr ? area->GetEndPanel() : nullptr;
    });
}
