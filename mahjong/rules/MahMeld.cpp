/*
 * Clears, compares, erases and joins melds; EraseMeld finds its target through SameMeld, so melds
 * whose faces differ in value but not in number are interchangeable to it.
 */
#include "mahjong/rules/MahMeld.h"

#include <algorithm>

void MahMeld::Reset()
{
    tiles.clear();
    faces.clear();
    claimed.clear();
    sourceSeat = -1;
    type = MeldNone;
}

bool SameMeld(const MahMeld& a, const MahMeld& b)
{
    return a.type == b.type && a.sourceSeat == b.sourceSeat && a.faces.size() == b.faces.size()
           && a.tiles == b.tiles && a.claimed == b.claimed;
}

bool EraseMeld(MeldList& melds, const MahMeld& meld)
{
    const auto it = std::find_if(melds.begin(), melds.end(),
                                 [&](const MahMeld& m) { return SameMeld(m, meld); });
    if (it == melds.end())
        return false;
    melds.erase(it);
    return true;
}

// Cannot report failure: an empty b leaves a unchanged and still gives true.
bool AppendMelds(MeldList& a, const MeldList& b)
{
    const MeldList copy = b; // b may be a itself
    a.insert(a.end(), copy.begin(), copy.end());
    return true;
}
