// The player menu: a popup module ("MN") with one menu control, filled for
// the player that was right-clicked, opened at the cursor and hidden after
// a choice or when it loses the focus.
#include <string>

#include "engine/EngineStartup.h"
#include "framework/room/GuiComponent.h"
#include "framework/room/PlayerMenu.h"
#include "framework/uiGameFramework.h"
#include "ui/controls/uiMenuCtrl.h"

// Answers 0 when the module could not be provided. OpenPlayerMenu calls this each time before it
// looks for the menu control in the module's slot.
int uiGameFramework::CreateMenuModule()
{
    return modules_.CreateFixed(kModuleMenu, 1, 1, this, GetBaseDir().c_str());
}

// Only fills the menu; placing and showing it is left to ShowPlayerMenu. Each check that fails
// answers 0 before the old entries are removed, so a failed call leaves the menu's contents alone.
int uiGameFramework::OpenPlayerMenu(uint32_t nid, uint32_t bid)
{
    if (!CreateMenuModule())
        return 0;
    uint32_t ownNid = 0, ownBid = 0;
    if (!GetSelfId(&ownNid, &ownBid))
        return 0;
    // Players in state 5 are not found by this lookup and get no menu.
    PlayerInfo* player = FindSeatedPlayer(nid, bid);
    if (player == nullptr)
        return 0;
    auto* menu = dynamic_cast<uiMenuCtrl*>(modules_.FindControlInModule(modules_.Slot(kModuleMenu), "KW_FWMENU"));
    if (menu == nullptr)
        return 0;
    menu->RemoveAllItems();
    const bool self = nid == ownNid && bid == ownBid;
    // Each entry carries the player's seat as its item number, and OnPlayerMenuCommand finds the
    // player again through that seat. Entries that do not apply are still added, but disabled.
    for (const PlayerMenuEntry& entry : PlayerMenuEntries(player->GetRelation(), player->GetFollow(), self))
        menu->AddItem(player->GetSeat(), entry.code, entry.caption, entry.enabled ? 1 : 0);
    // Adding entries resizes the menu; its binder reports that as UI event
    // 11, which shows the menu (ShowPlayerMenu).
    return 1;
}

int uiGameFramework::ShowPlayerMenu()
{
    auto* module = dynamic_cast<GuiComponent*>(modules_.Slot(kModuleMenu));
    GUI* menu = module != nullptr ? modules_.FindControlInModule(module, "KW_FWMENU") : nullptr;
    if (menu == nullptr)
        return 0;
    const int32_t width = menu->GetWidth();
    const int32_t height = menu->GetHeight();
    // Cursor and window positions are subtracted to get a place relative to the main window: a
    // cursor at 500 with the window at 120 gives 380. The menu's and the window's sizes go in as
    // well, since the place depends on them.
    const MenuPlace place =
        PlaceMenuAtCursor(GetMouseX() - GetWindowX(), GetMouseY() - GetWindowY(), width, height, 0, 0, GetWidth(),
                          GetHeight());
    module->Window().Move(place.x, place.y, width, height, 1);
    module->Window().Show(1);
    return 1;
}

int uiGameFramework::HidePlayerMenu()
{
    if (auto* module = dynamic_cast<GuiComponent*>(modules_.Slot(kModuleMenu)))
        module->Window().Show(0);
    return 1;
}

// The item is the seat stored by OpenPlayerMenu and the code is the entry's command. An empty seat
// answers 0, but the menu has been hidden by then in either case.
int uiGameFramework::OnPlayerMenuCommand(int32_t item, int32_t code)
{
    HidePlayerMenu();
    PlayerInfo* player = nullptr;
    if (!GetPlayerBySeat(item, &player))
        return 0;
    const uint32_t nid = player->GetNid();
    const uint32_t bid = player->GetBid();
    // The ids and the nickname are copied out first, so the requests below do not depend on the
    // table entry staying in place.
    const std::string name = player->GetNickname();
    switch (code) {
    case kMenuAddFriend:
    case kMenuRemoveFriend:
    case kMenuBlacklist:
    case kMenuUnblacklist:
    // The five friend commands share one request, and the menu code itself tells it which
    // operation is meant.
    case kMenuMessage: FriendOpMsg(nid, bid, name.c_str(), code); break;
    // The last argument is 0 to follow and 1 to stop following, the reverse of an on/off flag.
    case kMenuFollow: ReqRelationForce(nid, bid, 0); break;
    case kMenuUnfollow: ReqRelationForce(nid, bid, 1); break;
    case kMenuRefresh: AskPlayerState(nid, bid); break;
    default: break;
    }
    return 1;
}
