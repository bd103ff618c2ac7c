#pragma once
// The player menu's entries: "刷新" always; the others enabled by the
// player's relation and follow bytes. The own player gets "刷新" alone.
#include <cstdint>
#include <vector>

// The operation codes of the entries.
enum PlayerMenuCode : int32_t {
    kMenuAddFriend = 0,
    kMenuRemoveFriend = 1,
    kMenuBlacklist = 2,
    kMenuUnblacklist = 3,
    kMenuMessage = 4,
    kMenuFollow = 5,
    kMenuUnfollow = 6,
    kMenuRefresh = 7,
};

struct PlayerMenuEntry {
    const char* caption;
    int32_t code;
    bool enabled;
};

std::vector<PlayerMenuEntry> PlayerMenuEntries(uint8_t relation, uint8_t follow, bool self);

// Where a menu of that size opens at the cursor inside an area of that
// size: to the right and below, or to the left and above where it would
// pass the area's right or bottom edge.
struct MenuPlace {
    int32_t x;
    int32_t y;
};
MenuPlace PlaceMenuAtCursor(int32_t cursorX, int32_t cursorY, int32_t menuWidth, int32_t menuHeight,
                            int32_t areaLeft, int32_t areaTop, int32_t areaWidth, int32_t areaHeight);
