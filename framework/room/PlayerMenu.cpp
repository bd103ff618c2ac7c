/*
 * Builds a player's menu entries and works out where a menu opens, both from the arguments alone.
 */
#include "framework/room/PlayerMenu.h"

std::vector<PlayerMenuEntry> PlayerMenuEntries(uint8_t relation, uint8_t follow, bool self)
{
    if (self)
        return {{"刷新", kMenuRefresh, true}};
    // Entries are disabled rather than left out, so positions stay fixed. Relation 3 with follow 0
    // enables refresh, follow and unblacklist.
    return {
        {"刷新", kMenuRefresh, true},
        {"发送即时消息", kMenuMessage, relation != 3},
        {"加为好友", kMenuAddFriend, relation == 0 || relation == 2},
        {"删除好友", kMenuRemoveFriend, relation == 1},
        {"添加关注", kMenuFollow, follow == 0},
        {"取消关注", kMenuUnfollow, follow == 1},
        {"加入黑名单", kMenuBlacklist, relation != 3},
        {"移出黑名单", kMenuUnblacklist, relation == 3},
    };
}

MenuPlace PlaceMenuAtCursor(int32_t cursorX, int32_t cursorY, int32_t menuWidth, int32_t menuHeight,
                            int32_t areaLeft, int32_t areaTop, int32_t areaWidth, int32_t areaHeight)
{
    MenuPlace place{cursorX, cursorY};
    // A menu 100 wide at cursor 750 would end at 850; in an area from 0 to 800 it opens at 650.
    // Ending exactly at 800 does not flip.
    if (cursorX + menuWidth > areaLeft + areaWidth)
        place.x = cursorX - menuWidth;
    if (cursorY + menuHeight > areaTop + areaHeight)
        place.y = cursorY - menuHeight;
    return place;
}
